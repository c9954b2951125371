// The sound, music and notification switches.
#include "data/game_options.h"

#include <gtest/gtest.h>

#include "data/testing/data_fixture.h"
#include "engine/prefs/player_prefs.h"

namespace bm {
namespace {

// Uses the shared data fixture as it is. The tests count on starting from a store without these
// keys.
class GameOptionsTest : public DataFixture {};

// The keys must be in the store before the first Instance call, which reads them once. A later
// direct write does not reach the living instance. After the reset, an empty store gives both
// switches on.
TEST_F(GameOptionsTest, SwitchesAreReadOnceFromTheStore) {
    PlayerPrefs::SetInt("game_option_sound_on", 0);
    PlayerPrefs::SetInt("game_option_music_on", 2);  // only 1 is on
    GameOptions& o = GameOptions::Instance();
    EXPECT_FALSE(o.IsSoundOn());
    EXPECT_FALSE(o.IsMusicOn());
    EXPECT_TRUE(o.IsNotificationOn());  // the fallback without an Android side
    PlayerPrefs::SetInt("game_option_sound_on", 1);
    EXPECT_FALSE(GameOptions::Instance().IsSoundOn());

    GameOptions::ResetForTests();
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(GameOptions::Instance().IsSoundOn());
    EXPECT_TRUE(GameOptions::Instance().IsMusicOn());
}

// Sound is already on with an empty store, so setting it to true is no change and leaves no key.
// The toggle is a change and writes 0.
TEST_F(GameOptionsTest, KeysAreWrittenOnlyOnAChange) {
    GameOptions& o = GameOptions::Instance();
    o.SetIsSoundOn(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("game_option_sound_on"));
    o.ToggleSound();
    EXPECT_EQ(PlayerPrefs::GetInt("game_option_sound_on", -1), 0);
    EXPECT_FALSE(o.IsSoundOn());
}

TEST_F(GameOptionsTest, ToggleMusicStartsOrStopsTheBackgroundMusic) {
    std::vector<bool> switched;
    GameOptions::SetBackgroundMusicSwitch([&](bool on) { switched.push_back(on); });
    GameOptions& o = GameOptions::Instance();
    o.ToggleMusic();
    o.ToggleMusic();
    // Music starts on, so the first toggle reports false and the second true.
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt("game_option_music_on", -1), 1);
    o.SetIsMusicOn(false);  // the plain setter leaves the music alone
    EXPECT_EQ(switched.size(), 2u);
    // The switch is static and captures a local by reference, so it must be cleared before that
    // local goes away.
    GameOptions::SetBackgroundMusicSwitch(nullptr);
}

TEST_F(GameOptionsTest, TheNotificationSwitchGoesToTheAndroidSideAsAnInteger) {
    StartAndroidSide(android::Mode::Desktop);
    GameOptions& o = GameOptions::Instance();
    // The starting answer comes from the Android side, so the test works from whichever value it
    // gets.
    bool start = o.IsNotificationOn();
    o.SetIsNotificationOn(start);
    EXPECT_TRUE(CallsOf("setIsNotificationOn").empty());
    o.SetIsNotificationOn(!start);
    auto calls = CallsOf("setIsNotificationOn");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["args"][0], start ? 0 : 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("game_option_notification_on"));
}

}  // namespace
}  // namespace bm
