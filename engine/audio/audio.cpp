/*
 * Plays decoded chunks on a fixed set of mixer channels and keeps, per channel, the token of the
 * latest play it was given to. Play opens the device if needed and returns channel and token;
 * Stop, Pause and SetVolume act only while that token is still the channel's own.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace bm {
namespace {
constexpr int kChannels = 32;

// Indexed by channel; 0 means not yet used, as tokens start at 1.
std::vector<std::uint64_t>& Owners() {
    static std::vector<std::uint64_t> owners;
    return owners;
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Undoes the init, so that a second try starts the audio subsystem afresh and picks up the
    // driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

bool Audio::Open() {
    if (open_) return true;
    // Remembers the failure, so later sounds neither retry nor log again until Shutdown.
    if (failed_) return false;
    if (!TryOpen()) {
        // No sound card (a build machine, a container): play into the dummy driver instead.
        std::string reason = Mix_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!TryOpen()) {
            failed_ = true;
            Log::Error("audio unavailable: " + reason + "; " + Mix_GetError());
            return false;
        }
        Log::Info("audio device unavailable (" + reason + "), using the dummy driver");
    }
    Mix_AllocateChannels(kChannels);
    Owners().assign(kChannels, 0);
    open_ = true;
    // Applies a listener volume set before the device was open.
    Mix_MasterVolume(static_cast<int>(AudioListener::volume() * MIX_MAX_VOLUME + 0.5f));
    return true;
}

void Audio::Shutdown() {
    // Clips are released while the mixer is still open.
    AudioClip::ClearCache();
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = failed_ = false;
    Owners().clear();
}

Audio::Playback Audio::Play(Mix_Chunk* chunk, bool loop, float volume) {
    if (!chunk || !Open()) return {};
    // -1 picks a free channel; without one the result is negative and an empty Playback is
    // returned.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(Owners().size())) return {};
    // A channel keeps its volume from the previous sound, so it is set on each play. 0.5 becomes
    // 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
    Playback p{channel, nextToken_++};
    Owners()[static_cast<size_t>(channel)] = p.token;
    return p;
}

// Stays true after the sound has ended, until the channel is given to a new play.
bool Audio::Owns(const Playback& p) {
    return open_ && p.channel >= 0 && p.channel < static_cast<int>(Owners().size()) &&
           Owners()[static_cast<size_t>(p.channel)] == p.token;
}

void Audio::Stop(const Playback& p) {
    if (Owns(p)) Mix_HaltChannel(p.channel);
}

void Audio::Pause(const Playback& p, bool paused) {
    if (!Owns(p)) return;
    if (paused)
        Mix_Pause(p.channel);
    else
        Mix_Resume(p.channel);
}

void Audio::SetVolume(const Playback& p, float volume) {
    if (Owns(p))
        Mix_Volume(p.channel,
                   static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

int Audio::playingChannels() {
    return open_ ? Mix_Playing(-1) : 0;
}

double Audio::bytesPerSecond() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!open_ || !Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    // 44100 Hz, two channels and 16 bits make 44100 * 2 * 2 = 176400.
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (Audio::isOpen()) Mix_MasterVolume(static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace bm
