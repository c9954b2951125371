// A coin particle burst: three seconds after it is told to fly, each live particle becomes a
// one-coin flight to the counter, and the burst goes out.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "framework/effects/coins_gain_anim.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class CoinBurstTest : public GameScenesFixture {
protected:
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
};

TEST_F(CoinBurstTest, EachParticleFliesOneCoinThreeSecondsAfterFly) {
    struct Case {
        const char* what;
        int particles;  // -1: no "CoinGain" child
        int coins;
    };
    for (Case c : {Case{"five particles", 5, 5}, Case{"more than a hundred", 130, 100},
                   Case{"no burst child", -1, 0}}) {
        SCOPED_TRACE(c.what);
        StartGame();
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
        GameRecord::SetCoinsVolume(0);
        GameObject* burst = GameObject::Create("Burst");
        burst->transform().SetPosition({1, 2, 0});
        auto* anim = burst->AddComponent<CoinsGainAnim>();
        anim->flyCoinPrefab = "Prefabs/FlyingCoin";
        ParticleSystem* system = nullptr;
        if (c.particles >= 0) {
            GameObject* gain = GameObject::Create("CoinGain");
            gain->transform().SetParent(&burst->transform(), false);
            system = gain->AddComponent<ParticleSystem>();
            system->playOnAwake = false;
            system->maxParticles = 1000;
            system->rateOverTime = 0;  // only the particles set below
            std::vector<Particle> live(static_cast<size_t>(c.particles));
            for (size_t i = 0; i < live.size(); ++i) {
                live[i].position = {0.1f * static_cast<float>(i), 0.5f, 0};
                live[i].startLifetime = live[i].remainingLifetime = 20;
            }
            system->SetParticles(live);
        }
        int children = burst->transform().childCount();
        anim->Fly();
        StepsFor(2.9f);
        EXPECT_EQ(burst->transform().childCount(), children);  // nothing yet
        StepsFor(0.2f);
        Steps(1);
        EXPECT_EQ(burst->transform().childCount(), children + c.coins);
        if (system) {
            EXPECT_FALSE(system->gameObject()->activeSelf());
            EXPECT_FALSE(system->isPlaying());
            // The first coin stands where its particle was, in the burst's space.
            Vec3 first = burst->transform().GetChild(children)->position();
            EXPECT_NEAR(first.x, 1, 1e-4f);
            EXPECT_NEAR(first.y, 2.5f, 1e-4f);
        }
        EXPECT_EQ(Coins(), 0);  // credited when the coins land
        StepsFor(3);
        EXPECT_EQ(Coins(), c.coins);
        StepsFor(2);
        EXPECT_EQ(Coins(), c.coins);
    }
}

}  // namespace
}  // namespace bm
