#pragma once
// The one audio component: plays effects as one-shots, loading each clip by path, and drives the
// background music and the three-part song of the stage screen.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "framework/helpers/singleton.h"

namespace bm {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    Weak<AudioSource> soundEffect;
    Weak<AudioSource> bgmAudioSource;
    Weak<AudioSource> stageSong;   // normal part
    Weak<AudioSource> stageSong2;  // rising part
    Weak<AudioSource> stageSong3;  // high part
    std::shared_ptr<AudioClip> latestClip;
    std::shared_ptr<AudioClip> clipLasttime;  // "Sound/Spin", loaded once
    bool isPlayingStageSong = false;

    void Fields(FieldReader& f) override;

    void PlaySound(std::string_view path, float volume);
    void PlaySound(std::string_view path) { PlaySound(path, 1); }
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    void MuteSound(bool muted);

    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    void PlayStageSong();
    // The rising part, then the high part once it has played through (if the song still runs).
    void PlayStageSong2();
    void PlayStageSong3();
    void StopStageSong();
};

}  // namespace bm
