/*
 * A component with one main sound, which can be paused and timed, and any number of one-shots
 * beside it. Its position comes from the unscaled clock, not from the mixer, so the time scale
 * does not affect it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"

namespace bm {

void AudioSource::Fields(FieldReader& f) {
    f("clip", clipPath_)("volume", volume_)("loop", loop_)("playOnAwake", playOnAwake_);
}

// Runs at each enabling, so the sound starts over each time.
void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

const std::shared_ptr<AudioClip>& AudioSource::clip() {
    // The path is tried once, at first use; a failed load leaves the clip null.
    if (!clipLoaded_) {
        clipLoaded_ = true;
        if (!clipPath_.empty()) clip_ = AudioClip::Load(clipPath_);
    }
    return clip_;
}

// Marks the clip as loaded, so that clip() does not replace it from the path.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clipLoaded_ = true;
    clip_ = std::move(clip);
    clipPath_ = clip_ ? clip_->name() : std::string();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Audio::SetVolume(main_, volume_);
}

void AudioSource::Play() {
    // Only the main sound restarts; running one-shots go on.
    Audio::Stop(main_);
    main_ = {};
    playing_ = paused_ = false;
    const auto& c = clip();
    if (!c) return;
    main_ = Audio::Play(c->chunk(), loop_, volume_);
    playing_ = true;
    startedAt_ = Time::unscaledTime();
}

void AudioSource::Stop() {
    Audio::Stop(main_);
    for (const auto& p : oneShots_) Audio::Stop(p);
    oneShots_.clear();
    main_ = {};
    playing_ = paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
    Audio::Pause(main_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start by the length of the pause. Started at 10, paused at 12 and resumed at 15,
    // the start becomes 13 and the position is still 2.
    startedAt_ += Time::unscaledTime() - pausedAt_;
    Audio::Pause(main_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    // Drops plays whose channel has since gone to another sound, so the list does not keep them.
    std::erase_if(oneShots_, [](const Audio::Playback& p) { return !Audio::Owns(p); });
    Audio::Playback p = Audio::Play(c->chunk(), false, volume_ * volumeScale);
    if (p.channel >= 0) oneShots_.push_back(p);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip_) return false;
    return loop_ || Time::unscaledTime() - startedAt_ < clip_->length();
}

float AudioSource::time() const {
    if (!playing_ || !clip_ || clip_->length() <= 0) return 0;
    double at = (paused_ ? pausedAt_ : Time::unscaledTime()) - startedAt_;
    // 1.2 s after the start of a 0.5 s clip, this gives 0.2 when looping and 0.5 otherwise.
    return static_cast<float>(loop_ ? std::fmod(at, static_cast<double>(clip_->length()))
                                    : std::min(at, double(clip_->length())));
}

}  // namespace bm
