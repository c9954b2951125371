#pragma once
// The sound, music and notification switches of the settings page and the pause dialog.

#include <functional>

namespace bm {

class GameOptions {
public:
    // Made on first use from the stored switches and the Android side's notification answer.
    static GameOptions& Instance();

    bool IsSoundOn() const { return isSoundOn; }
    // Stores the key only when the value changes, without saving the store.
    void SetIsSoundOn(bool on);
    void ToggleSound() { SetIsSoundOn(!isSoundOn); }

    bool IsMusicOn() const { return isMusicOn; }
    void SetIsMusicOn(bool on);
    // Flips music, then starts the background music when it is now on, else stops it.
    void ToggleMusic();

    bool IsNotificationOn() const { return isNotificationOn; }
    // Passes a change to the Android side; there is no key.
    void SetIsNotificationOn(bool on);

    // What starts (true) or stops (false) the background music when ToggleMusic flips it; the
    // sound helper connects itself at start-up.
    static void SetBackgroundMusicSwitch(std::function<void(bool on)> musicSwitch);

    // Drops the instance so the next use reads the store again (tests).
    static void ResetForTests();

private:
    GameOptions();

    bool isSoundOn;
    bool isMusicOn;
    bool isNotificationOn;
};

}  // namespace bm
