#pragma once
// Every named sound effect and music command of the game, through the audio manager; silent when
// the player has switched sound (effects) or music off. The switches are read on every call.

#include <functional>
#include <string_view>

namespace bm {

class SoundHelper {
public:
    static constexpr float BUTTON_VOLUME = 0.6f;

    // Plays "Sound/{name}" at volume when sound is on.
    static void PlaySound(std::string_view name, float volume);
    static void PlaySound(std::string_view name) { PlaySound(name, 1); }

    static void SceneTransition() { PlaySound("Button", BUTTON_VOLUME); }
    static void DialogAppear() { PlaySound("Button", BUTTON_VOLUME); }
    static void Button() { PlaySound("Button", BUTTON_VOLUME); }
    static void Hit() { PlaySound("Hit", 1); }
    static void HitGuy() { PlaySound("Hit", 1); }
    static void Collect() { Coin(); }
    static void Coin() { PlaySound("Coin", 1); }
    static void GameOver() { PlaySound("GameOver", 1); }
    static void Win() { PlaySound("Win", 1); }
    static void SingleCoin() { PlaySound("SingleCoin", 1); }
    static void Hint() { PlaySound("Hint", 1); }
    static void Spin() { PlaySound("Spin", 1); }
    static void SpinFinish() { PlaySound("SpinFinish", 1); }
    static void Star1() { PlaySound("Star", 1); }
    static void CardComeIn() { PlaySound("CardComeIn", 1); }
    static void CardStamp() { PlaySound("CardStamp", 1); }
    static void Clapping() { PlaySound("Clapping", 1); }
    static void BoyWow() { PlaySound("BoyWow", 0.7f); }
    static void GirlWow() { PlaySound("GirlWow", 0.7f); }
    static void Firework() { PlaySound("Firework", 1); }
    static void Upgrade() { PlaySound("Upgrade", 1); }

    // Music: the starts need music on; the stops always run.
    static void StartBackground();
    static void StopBackground();
    static void StartStageSong();
    static void StageSongGoHigh();
    static void StageSongGoNormal();
    static void StopStageSong();

    // The options' sound and music switches. The game data installs its readers at start-up;
    // until then both read on, as for a new player.
    static void SetSwitches(std::function<bool()> soundOn, std::function<bool()> musicOn);
};

}  // namespace bm
