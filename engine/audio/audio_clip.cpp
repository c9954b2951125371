/*
 * Loads sounds through the mixer and keeps them in a cache by resource path. A cached clip lives
 * until ClearCache has run and its last user has let go of it.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}
}  // namespace

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto file = Resources::SoundFile(resourcePath);
    // The device must be open first, because the mixer converts a sound to the device's format
    // while loading. Failures are not cached, so a later call tries again.
    if (!file || !Audio::Open()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
        Log::Warning("could not decode sound " + file->string() + ": " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::string(resourcePath);
    clip->chunk_ = chunk;
    double rate = Audio::bytesPerSecond();
    // alen counts converted bytes: 88200 at 176400 a second is 0.5 s.
    clip->length_ = rate > 0 ? static_cast<float>(chunk->alen / rate) : 0.f;
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace bm
