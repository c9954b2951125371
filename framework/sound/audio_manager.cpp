/*
 * Starts, stops and queues audio on sources named by the template, passing over a source that is
 * absent. An effect given by path loads its clip, sets the volume and goes on to the clip
 * overload. The stage song changes parts by stopping one source and starting another; a timer and
 * the isPlayingStageSong flag decide whether the high part follows the rising one.
 */
#include "framework/sound/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "framework/timer.h"

namespace bm {
namespace {

constexpr std::string_view kSpinClip = "Sound/Spin";

bool Playing(const Weak<AudioSource>& source) {
    return source && source->isPlaying();
}

void StopIfPlaying(const Weak<AudioSource>& source) {
    if (Playing(source)) source->Stop();
}

void PlayIfIdle(const Weak<AudioSource>& source) {
    // Play on a running source would start its clip over, so repeated requests leave it alone.
    if (source && !source->isPlaying()) source->Play();
}

}  // namespace

void AudioManager::Fields(FieldReader& f) {
    f("soundEffect", soundEffect)("bgmAudioSource", bgmAudioSource)("stageSong", stageSong)(
        "stageSong2", stageSong2)("stageSong3", stageSong3);
}

void AudioManager::PlaySound(std::string_view path, float volume) {
    std::shared_ptr<AudioClip> clip;
    if (path == kSpinClip) {
        // A failed load leaves the field null and is tried again on the next spin.
        if (!clipLasttime) clipLasttime = AudioClip::Load(path);
        clip = clipLasttime;
    } else {
        clip = AudioClip::Load(path);
    }
    if (!clip) return;
    // The volume goes on the manager's own source; effects play on soundEffect, which the scene
    // may make the same source.
    if (auto* own = gameObject()->GetComponent<AudioSource>()) own->SetVolume(volume);
    PlaySound(clip);
}

void AudioManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    latestClip = clip;
    if (soundEffect && clip) soundEffect->PlayOneShot(clip);
}

void AudioManager::StopSound() {
    if (soundEffect) soundEffect->Stop();
}

void AudioManager::PauseSound() {
    if (soundEffect) soundEffect->Pause();
}

void AudioManager::ResumeSound() {
    if (soundEffect) soundEffect->UnPause();
}

void AudioManager::MuteSound(bool muted) {
    // Acts on the listener, so music goes silent along with the effects while the sources play on.
    AudioListener::SetVolume(muted ? 0 : 1);
}

void AudioManager::PlayBackgroundMusic() {
    PlayIfIdle(bgmAudioSource);
}

void AudioManager::StopBackgroundMusic() {
    if (bgmAudioSource) bgmAudioSource->Stop();
}

void AudioManager::PlayStageSong() {
    isPlayingStageSong = true;
    StopIfPlaying(stageSong2);
    StopIfPlaying(stageSong3);
    PlayIfIdle(stageSong);
}

void AudioManager::PlayStageSong2() {
    if (Playing(stageSong2) || Playing(stageSong3)) return;
    StopIfPlaying(stageSong);
    // The normal part is already stopped here, so without a rising source the song falls silent
    // and no high part is queued.
    if (!stageSong2) return;
    stageSong2->Play();
    Timer::Schedule(
        stageSong2->clip() ? stageSong2->clip()->length() : 0,
        [this] {
            // Stopping the song does not cancel this timer; the flag is read when it fires. A song
            // set going again in between therefore still gets the high part.
            if (isPlayingStageSong) PlayStageSong3();
        },
        this);
}

void AudioManager::PlayStageSong3() {
    PlayIfIdle(stageSong3);
}

void AudioManager::StopStageSong() {
    StopIfPlaying(stageSong);
    StopIfPlaying(stageSong2);
    StopIfPlaying(stageSong3);
    isPlayingStageSong = false;
}

}  // namespace bm
