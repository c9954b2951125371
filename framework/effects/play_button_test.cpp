// The home play button's highlight: lit with coin sparkles while the coins buy no stage
// upgrade, and checked again 0.2 s after each coin change.

#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/template.h"
#include "framework/effects/play_button.h"
#include "framework/reg.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Runs the button against a fake store whose answer follows the recorded coin balance. Each test
// builds a button from an inline template, changes the coins, steps time past or short of the
// recheck delay, and then reads the light and the particles. The store hook is static, so TearDown
// clears it to keep one test's store out of the next.
class PlayButtonTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        UseOwnAssets();
        // With playOnAwake off, particles found playing must have been started by the button.
        WriteAsset("Prefabs/Sparkles.json",
                   R"({"name": "Sparkles", "components": [{"type": "ParticleSystem",
                       "playOnAwake": false}]})");
        GameRecord::SetCoinsVolume(50);
    }
    void TearDown() override {
        PlayButton::stageUpgrades = nullptr;
        FrameworkFixture::TearDown();
    }

    // A stage store whose next steps cost 100 (stickman) and 150 (item).
    static void InstallStore() {
        PlayButton::stageUpgrades = [] {
            float coins = GameRecord::CoinsVolume();
            // 110 coins give one stickman step and no item step; 90 coins give neither.
            return std::optional<PlayButton::AffordableUpgrades>(
                {{coins >= 100 ? 1 : 0, coins >= 150 ? 1 : 0}});
        };
    }
    PlayButton* Button(const char* prefab = "Prefabs/Sparkles") {
        // The light starts inactive, so a lit result shows that the button switched it on.
        GameObject* o = Templates::Instantiate(Template{
            "test",
            {{"name", "PlayButton"},
             {"components",
              {{{"type", "PlayButton"}, {"coinEffectPrefab", prefab}, {"maskLight", "@Light"}}}},
             {"children", {{{"name", "Light"}, {"active", false}}}}}});
        // Lets the new button's Start run, and with it the first check.
        Step();
        return o->GetComponent<PlayButton>();
    }
    static bool Lit(PlayButton* b) { return b->maskLight->activeSelf(); }
    static int SparkleObjects(PlayButton* b) {
        int n = 0;
        // Adds 1 for each direct child with the matching name, so a second copy of the particles
        // would show up as 2.
        for (Transform* c : b->transform().children()) n += c->gameObject()->name() == "Sparkles";
        return n;
    }
};

TEST_F(PlayButtonTest, LitWithSparklesWhileNothingIsAffordableAndDarkSoonAfterCoinsArrive) {
    InstallStore();
    PlayButton* button = Button();
    EXPECT_TRUE(Lit(button)) << "50 coins buy neither a 100 nor a 150 step";
    ASSERT_TRUE(button->coinEffect);
    EXPECT_TRUE(button->coinEffect->isPlaying());

    GameRecord::AddCoins(60);  // a reward: 110 pays the stickman step
    StepSeconds(0.15f);
    EXPECT_TRUE(Lit(button)) << "checked 0.2 s after the change";
    // 0.15 + 0.1 = 0.25 s since the change, now past the 0.2 s delay.
    StepSeconds(0.1f);
    EXPECT_FALSE(Lit(button));
    EXPECT_FALSE(button->coinEffect->isPlaying());

    GameRecord::CostCoins(20);  // 90 again buys nothing
    StepSeconds(0.25f);
    EXPECT_TRUE(Lit(button));
    EXPECT_TRUE(button->coinEffect->isPlaying());
    EXPECT_EQ(SparkleObjects(button), 1) << "the sparkles are made once";

    // The scaled delay waits with the game.
    GameRecord::AddCoins(100);
    // 190 coins would pay for both steps, but the pending recheck can't fall due while scaled time
    // stands still.
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(Lit(button));
    Time::SetTimeScale(1);
    StepSeconds(0.25f);
    EXPECT_FALSE(Lit(button));
}

TEST_F(PlayButtonTest, WithoutAStageStoreNothingCountsAsAffordable) {
    struct Case {
        const char* what;
        bool install;  // a store hook that finds no store in the scene
    };
    for (Case c : {Case{"no store hook", false}, Case{"no store in the scene", true}}) {
        SCOPED_TRACE(c.what);
        if (c.install)
            PlayButton::stageUpgrades = [] {
                return std::optional<PlayButton::AffordableUpgrades>();
            };
        // A balance far above both prices, so only the absent store can explain a lit button.
        GameRecord::SetCoinsVolume(100000);
        PlayButton* button = Button();
        EXPECT_TRUE(Lit(button));
        GameRecord::AddCoins(5);
        StepSeconds(0.3f);
        EXPECT_TRUE(Lit(button));
        // Removes this round's button, so that only the next one listens in the next round.
        World::Get().Destroy(button->gameObject());
        Step();
    }
}

TEST_F(PlayButtonTest, GoneButtonsAndMissingSparklesStayQuiet) {
    // An empty prefab name skips the instantiation altogether, while the name used below is tried
    // and fails.
    PlayButton* none = Button("");
    EXPECT_TRUE(Lit(none));
    EXPECT_FALSE(none->coinEffect) << "neither particles nor a template: nothing plays";

    PlayButton* broken = Button("Prefabs/NoSuchSparkles");
    EXPECT_TRUE(Lit(broken));
    EXPECT_FALSE(broken->coinEffect);

    // A coin change right before the button goes, and after: nobody hears it any more.
    GameRecord::AddCoins(1);
    // The recheck for the coin just added is still pending here; stepping 0.3 s carries time past
    // its 0.2 s delay with both buttons gone.
    World::Get().Destroy(none->gameObject());
    World::Get().Destroy(broken->gameObject());
    StepSeconds(0.3f);
    // This second change tests the removed listeners rather than a pending recheck.
    GameRecord::AddCoins(1);
    StepSeconds(0.3f);
}

}  // namespace
}  // namespace bm
