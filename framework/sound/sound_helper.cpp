#include "framework/sound/sound_helper.h"

#include <string>

#include "data/game_options.h"
#include "engine/format/composite_format.h"
#include "framework/sound/audio_manager.h"

namespace bm {
namespace {

bool SoundOn() {
    return GameOptions::Instance().IsSoundOn();
}
bool MusicOn() {
    return GameOptions::Instance().IsMusicOn();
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
    if (auto* audio = AudioManager::Instance()) audio->PlayStageSong();
}

void SoundHelper::StopStageSong() {
    if (auto* audio = AudioManager::Instance()) audio->StopStageSong();
}

void SoundHelper::ConnectMusicSwitch() {
    GameOptions::SetBackgroundMusicSwitch([](bool on) {
        if (on)
            StartBackground();
        else
            StopBackground();
    });
}

}  // namespace bm
