/*
 * Holds the sound, music and notification options in one instance, created at first use. Setters
 * ignore an unchanged value and otherwise pass the new one on at once, sound and music to the
 * preferences and notifications to the platform.
 */
#include "data/game_options.h"

#include <memory>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

std::unique_ptr<GameOptions>& Slot() {
    static std::unique_ptr<GameOptions> instance;
    return instance;
}

std::function<void(bool)>& MusicSwitch() {
    static std::function<void(bool)> musicSwitch;
    return musicSwitch;
}

}  // namespace

GameOptions& GameOptions::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new GameOptions());
    return *slot;
}

// With nothing stored, sound and music start on, because a missing key reads as 1.
GameOptions::GameOptions()
    : isSoundOn(CPlayerPrefs::GetInt(PrefKeys::GameOptionSoundOn, 1) == 1),
      isMusicOn(CPlayerPrefs::GetInt(PrefKeys::GameOptionMusicOn, 1) == 1),
      isNotificationOn(PlatformUtils::IsNotificationOn()) {}

void GameOptions::SetIsSoundOn(bool on) {
    if (on == isSoundOn) return;
    isSoundOn = on;
    CPlayerPrefs::SetBool(PrefKeys::GameOptionSoundOn, on);
}

void GameOptions::SetIsMusicOn(bool on) {
    if (on == isMusicOn) return;
    isMusicOn = on;
    CPlayerPrefs::SetBool(PrefKeys::GameOptionMusicOn, on);
}

void GameOptions::ToggleMusic() {
    SetIsMusicOn(!isMusicOn);
    // SetIsMusicOn alone just stores the option; playback changes here, if a switch is installed.
    if (auto& musicSwitch = MusicSwitch()) musicSwitch(isMusicOn);
}

void GameOptions::SetIsNotificationOn(bool on) {
    if (on == isNotificationOn) return;
    isNotificationOn = on;
    PlatformUtils::SetIsNotificationOn(on);
}

void GameOptions::SetBackgroundMusicSwitch(std::function<void(bool on)> musicSwitch) {
    MusicSwitch() = std::move(musicSwitch);
}

void GameOptions::ResetForTests() {
    // Ends the life of references from Instance(); the music switch is kept.
    Slot().reset();
}

}  // namespace bm
