/*
 * Gates effects and music starts on a switch function, then passes them to the audio manager if
 * one exists. Stops skip the gate, so music can be silenced after its switch has gone off. The
 * switch functions sit in one process-wide slot, and what they capture must stay alive until
 * SetSwitches replaces them.
 */
#include "framework/sound/sound_helper.h"

#include <string>

#include "engine/format/composite_format.h"
#include "framework/sound/audio_manager.h"

namespace bm {
namespace {

struct Switches {
    std::function<bool()> soundOn;
    std::function<bool()> musicOn;
};

Switches& Installed() {
    static Switches switches;
    return switches;
}

bool SoundOn() {
    // A switch not installed counts as on; testing for it first also avoids calling an empty
    // function, which would throw.
    return !Installed().soundOn || Installed().soundOn();
}
bool MusicOn() {
    return !Installed().musicOn || Installed().musicOn();
}

}  // namespace

void SoundHelper::PlaySound(std::string_view name, float volume) {
    if (!SoundOn()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(Format("Sound/{0}", name), volume);
}

void SoundHelper::StartBackground() {
    if (!MusicOn()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayBackgroundMusic();
}

void SoundHelper::StopBackground() {
    if (auto* audio = AudioManager::Instance()) audio->StopBackgroundMusic();
}

void SoundHelper::StartStageSong() {
    if (!MusicOn()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayStageSong();
}

void SoundHelper::StageSongGoHigh() {
    if (!MusicOn()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayStageSong2();
}

void SoundHelper::StageSongGoNormal() {
    if (!MusicOn()) return;
    // The same command as the start: it stops the other two parts and leaves a running normal part
    // alone.
    if (auto* audio = AudioManager::Instance()) audio->PlayStageSong();
}

void SoundHelper::StopStageSong() {
    if (auto* audio = AudioManager::Instance()) audio->StopStageSong();
}

void SoundHelper::SetSwitches(std::function<bool()> soundOn, std::function<bool()> musicOn) {
    Installed() = {std::move(soundOn), std::move(musicOn)};
}

}  // namespace bm
