#pragma once
// SEAM until the engine has audio: a silent audio source and clip. The source keeps the state a
// real one has (clip, volume, looping, playing for the clip's length, one-shots) so the audio
// manager's rules run and can be tested; it makes no sound. Swap for the engine's audio source
// and clip once they exist.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace bm {

struct SoundClip {
    std::string path;  // resource path, "Sound/Button"
    float length = 0;  // seconds

    // Null (and a log line) when the resource is missing.
    static std::shared_ptr<SoundClip> Load(std::string_view path);
    // Clips loaded so far in this process.
    static int loadCount();
};

class SoundSource : public Component {
public:
    std::string clip;  // resource path of the clip Play plays
    float volume = 1;
    bool loop = false;

    void Fields(FieldReader& f) override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing from Play until Stop, or until the clip's length has passed unless it loops.
    bool isPlaying() const;
    // Length of the source's own clip in seconds; 0 when it has none.
    float clipLength() const;
    void PlayOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale = 1);

    // Every Play and one-shot so far, for tests: the clip's path.
    const std::vector<std::string>& played() const { return played_; }

private:
    const std::shared_ptr<SoundClip>& OwnClip() const;

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
    mutable std::string loadedPath_;
    mutable std::shared_ptr<SoundClip> loaded_;
    std::vector<std::string> played_;
};

// Volume of everything heard, 0 to 1.
class SoundListener {
public:
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace bm
