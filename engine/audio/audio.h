#pragma once
// The audio device (SDL2_mixer), opened on first use; headless runs and machines without a
// device use SDL's dummy driver, so sound calls never fail. Channels are handed out per play
// with a token, so that stopping an old play never cuts a newer sound on the same channel.

#include <cstdint>

struct Mix_Chunk;

namespace bm {

class Audio {
public:
    struct Playback {
        int channel = -1;
        std::uint64_t token = 0;
    };

    // False (with one log line) when not even the dummy driver opens.
    static bool Open();
    // Stops everything, frees the clips and closes the device; the next sound opens it again.
    static void Shutdown();
    static bool isOpen() { return open_; }

    static Playback Play(Mix_Chunk* chunk, bool loop, float volume);
    static bool Owns(const Playback& p);
    static void Stop(const Playback& p);
    static void Pause(const Playback& p, bool paused);
    static void SetVolume(const Playback& p, float volume);
    // Channels sounding right now, as the mixer sees them.
    static int playingChannels();
    // Bytes of sound a second, for clip lengths.
    static double bytesPerSecond();

private:
    static inline bool open_ = false;
    static inline bool failed_ = false;
    static inline std::uint64_t nextToken_ = 1;
};

// The listener's global volume (0 to 1) over every sound.
class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float volume);

private:
    static inline float volume_ = 1;
};

}  // namespace bm
