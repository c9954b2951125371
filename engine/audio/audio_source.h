#pragma once
// Plays a clip on its object: looping or once, at its volume; also one-shot effects that
// overlap each other. Playing time is kept on the game's real-time clock, so tests stepping a
// virtual clock see sounds end when the clip's length has passed.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace bm {

class AudioClip;

class AudioSource : public Component {
public:
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip();
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

private:
    std::string clipPath_;
    std::shared_ptr<AudioClip> clip_;
    bool clipLoaded_ = false;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;

    Audio::Playback main_;
    std::vector<Audio::Playback> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
};

}  // namespace bm
