// Coin flights of the static opener, under a paused dialog: how many coins fly, and that the
// balance, the collect sound and the end event come once, when the last coin lands.

#include <functional>

#include <gtest/gtest.h>

#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/effects/add_coin_animation.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/coin_flight_targets.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/audio_manager.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Global because the listener is a plain function with no fixture to reach.
int ends = 0;
void OnEnd(const AppEvent<>&) {
    ++ends;
}

// Sets up what the flights lean on: game data for the balance, a tagged main camera for the
// overlay canvas, and an AudioManager whose latest clip tells which sound was played.
class CoinFlightsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Reset before Run, so that a test does not build on game data left by an earlier one.
        GameDataStartup::ResetForTests();
        GameDataStartup::Run();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        ASSERT_TRUE(Instantiate("Prefabs/AudioManager")) << ::testing::PrintToString(logs());
        Step();
        ends = 0;
        Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_CLOSE_ADD_COINS_COMPLETE,
                                                    &OnEnd);
    }
    void TearDown() override {
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_CLOSE_ADD_COINS_COMPLETE,
                                                       &OnEnd);
        // The first test leaves the time scale at 0; without this, later tests would start with
        // play stopped.
        Time::SetTimeScale(1);
        GameDataStartup::ResetForTests();
        FrameworkFixture::TearDown();
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // Gives an empty string when there is no manager or no clip. Tests set latestClip to null
    // first, so that a name found later belongs to a new sound.
    static std::string LastClip() {
        AudioManager* audio = AudioManager::Instance();
        return audio && audio->latestClip ? audio->latestClip->name() : "";
    }
};

// Runs the openers with play stopped and checks the balance and the event count just before the
// last landing, just after it, and a second later, when a repeated credit or event would show. The
// lambdas fix the overload: true and false reach the bool one, 2 the int one.
TEST_F(CoinFlightsTest, SpritesFlyAndTheRewardLandsOnceWithTheLastCoin) {
    struct Case {
        const char* what;
        int coins;
        std::function<AddCoinsAnimation*(int)> open;
        // Coins expected under the overlay. With true the count is computed, 3 for 120 and 20 for
        // 5000; with false it is the amount itself; with the multiplier 2, the 6 computed for 300
        // become 12.
        int sprites;
    };
    const Vec3 from{-2, -3, 0};
    const Case cases[] = {
        {"counted from a small amount", 120,
         [from](int c) { return AddCoinsAnimation::AddCoins(c, from, true); }, 3},
        {"counted from a large amount", 5000,
         [from](int c) { return AddCoinsAnimation::AddCoins(c, from, true); }, 20},
        {"one sprite per coin", 7,
         [from](int c) { return AddCoinsAnimation::AddCoins(c, from, false); }, 7},
        {"twice the counted sprites", 300,
         [from](int c) { return AddCoinsAnimation::AddCoins(c, from, 2); }, 12},
        {"nothing to fly", 0, [from](int c) { return AddCoinsAnimation::AddCoins(c, from, false); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A balance that is not 0 shows that the reward is added and does not replace what was
        // there: 120 must end as 130.
        GameRecord::SetCoinsVolume(10);
        ends = 0;
        // At scale 0 the flight can finish only if it runs on unscaled time.
        Time::SetTimeScale(0);  // a modal dialog holds play
        AddCoinsAnimation* flight = c.open(c.coins);
        ASSERT_NE(flight, nullptr);
        // The count can be checked at once because BuildCoinFlight creates all the coins before
        // the first one moves.
        EXPECT_EQ(flight->gameObject()->FindChild("Coins")->transform().childCount(), c.sprites);
        AudioManager::Instance()->latestClip = nullptr;

        // The last coin sets off (n - 1) x 0.05 s after the first and flies 0.8 s.
        const float lands = c.sprites > 0 ? (c.sprites - 1) * 0.05f + 0.8f : 0.01f;
        // Three sprites land at 2 x 0.05 + 0.8 = 0.9 s, so the checks fall at 0.85 s and 0.95 s.
        // Without sprites only the 0.01 s lead is left, too short for a check before the end.
        if (c.sprites > 0) {
            StepSeconds(lands - 0.05f);
            EXPECT_EQ(Coins(), 10) << "not before the last coin lands";
            EXPECT_EQ(ends, 0);
        }
        StepSeconds(0.1f);
        EXPECT_EQ(Coins(), 10 + c.coins);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(LastClip(), "Sound/Coin");
        EXPECT_EQ(flight->gameObject()->FindChild("Coins")->transform().childCount(), 0)
            << "each coin goes when it lands";
        StepSeconds(1);
        EXPECT_EQ(Coins(), 10 + c.coins);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(CoinFlightsTest, WithNoCounterOnScreenCoinsAimAtTheTopRightCorner) {
    // The target list is static and outlives a test, so a counter left in it would be aimed at in
    // place of the corner.
    CoinFlightTargets::List().clear();
    EXPECT_EQ(AddCoinsAnimation::Target(),
              (Vec3{Screen::width() / 200.0f, Screen::height() / 200.0f, 0}));
    GameObject* counter = GameObject::Create("CoinIcon");
    counter->transform().SetPosition({1, 2, 0});
    CoinFlightTargets::Add(counter);
    EXPECT_EQ(AddCoinsAnimation::Target(), (Vec3{1, 2, 0}));
    CoinFlightTargets::Remove(counter);
}

// Covers the overlay that plays by itself. Its flight is launched in Start and not in Open, so a
// Step has to pass before the sound and the coins can be checked.
TEST_F(CoinFlightsTest, SelfPlayingFlightSoundsFirstAndAimsAtTheCounterElseItsCorner) {
    for (bool counterOnScreen : {false, true}) {
        SCOPED_TRACE(counterOnScreen ? "a counter on screen" : "no counter");
        CoinFlightTargets::List().clear();
        GameObject* counter = GameObject::Create("CoinIcon");
        counter->transform().SetPosition({-1.5f, 4, 0});
        // The counter object exists in both rounds; only its registration as a target differs.
        if (counterOnScreen) CoinFlightTargets::Add(counter);
        AudioManager::Instance()->latestClip = nullptr;

        AddCoinAnimation* anim = AddCoinAnimation::Open(300);
        ASSERT_NE(anim, nullptr);
        GameObject* overlay = anim->gameObject();
        Step();
        EXPECT_EQ(LastClip(), "Sound/Coin") << "the sound comes as the coins set off";
        Transform& coins = overlay->FindChild("Coins")->transform();
        ASSERT_EQ(coins.childCount(), 6);
        Vec3 target = counterOnScreen ? counter->transform().position()
                                      : overlay->FindChild("Right")->transform().position();
        GameObject* first = coins.GetChild(0)->gameObject();
        // The first coin lands and is destroyed at 0.8 s. At 0.78 s it still exists and is close
        // enough to the target for the 0.05 tolerance.
        StepSeconds(0.78f);
        Vec3 at = first->transform().position();
        EXPECT_NEAR(at.x, target.x, 0.05f);
        EXPECT_NEAR(at.y, target.y, 0.05f);
        // The sixth coin lands at 5 x 0.05 + 0.8 = 1.05 s, so by 1.78 s the flight is over and the
        // next round starts without it.
        StepSeconds(1);
        World::Get().Destroy(counter);
        Step();
    }
    CoinFlightTargets::List().clear();
}

// Without the overlay to fly them, each opener credits the coins at once and logs the lack.
TEST_F(CoinFlightsTest, WithoutTheOverlayTheCoinsAreCreditedAtOnce) {
    // With only these assets neither overlay template can be created, which sends the openers into
    // their fallback branch.
    UseOwnAssets({"Config"});
    struct Case {
        const char* what;
        // The openers return pointers, and the conversion to bool turns null into false.
        std::function<bool(int)> open;  // true when a flight started
        const char* missing;
    };
    const Vec3 from{0, 0, 0};
    const Case cases[] = {
        {"counted sprites", [from](int c) { return AddCoinsAnimation::AddCoins(c, from, true); },
         AddCoinsAnimation::kTemplate},
        {"a multiple of them", [from](int c) { return AddCoinsAnimation::AddCoins(c, from, 2); },
         AddCoinsAnimation::kTemplate},
        {"the self-playing flight", [](int c) { return AddCoinAnimation::Open(c); },
         AddCoinAnimation::kTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLogs();
        GameRecord::SetCoinsVolume(10);
        EXPECT_FALSE(c.open(120));
        EXPECT_EQ(Coins(), 130);
        EXPECT_TRUE(Logged(std::string("coin flight: no overlay ") + c.missing));
        // A flight for 120 coins would take 0.9 s, so two seconds are enough for a late second
        // credit to show.
        StepSeconds(2);
        EXPECT_EQ(Coins(), 130) << "credited once";
    }
}

}  // namespace
}  // namespace bm
