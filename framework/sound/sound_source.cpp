/*
 * Models playback without sound, by clock arithmetic. Play stamps the unscaled time, and isPlaying
 * compares the time elapsed since then with the clip's length, which is worked out from the Ogg
 * file's own headers. The clip is loaded on first need through OwnClip and kept until the path
 * changes. Plays and one-shots are also logged by path. The load count and the listener volume are
 * function-local statics, so the whole process shares them.
 */
#include "framework/sound/sound_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

int& LoadCounter() {
    static int count = 0;
    return count;
}

float& ListenerVolume() {
    static float volume = 1;
    return volume;
}

// Starts at the highest byte and shifts down, so 44 AC 00 00 reads as 44100. The caller must have
// checked that at + size stays inside bytes.
std::uint64_t ReadLe(const std::string& bytes, size_t at, int size) {
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// Length of an Ogg Vorbis file: the last page's sample position over the sample rate.
float OggVorbisLength(const std::string& bytes) {
    if (bytes.size() < 64 || bytes.compare(0, 4, "OggS") != 0) return 0;
    // Byte 26 of an Ogg page header holds the number of segment-table entries. The table starts at
    // byte 27, so with one entry the first packet begins at 28.
    size_t segments = static_cast<unsigned char>(bytes[26]);
    size_t packet = 27 + segments;
    // The 16 bytes reach exactly to the end of the sample rate, which sits at offset 12 of the
    // identification packet and is 4 bytes long.
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) return 0;
    auto rate = static_cast<double>(ReadLe(bytes, packet + 12, 4));
    // The sample position takes bytes 6 to 13 of the page header, hence the check for 14 bytes. A
    // last position of 441000 at 44100 Hz gives 10 seconds.
    size_t last = bytes.rfind("OggS");
    if (rate <= 0 || last == std::string::npos || last + 14 > bytes.size()) return 0;
    auto samples = static_cast<double>(ReadLe(bytes, last + 6, 8));
    return static_cast<float>(samples / rate);
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view path) {
    auto file = Resources::SoundFile(path);
    if (!file) return nullptr;
    ++LoadCounter();
    auto clip = std::make_shared<SoundClip>();
    clip->path = std::string(path);
    // A file that can't be read or parsed still gives a clip, with length 0. Such a clip counts as
    // playing only when the source loops.
    if (auto bytes = ReadFile(*file)) clip->length = OggVorbisLength(*bytes);
    return clip;
}

int SoundClip::loadCount() {
    return LoadCounter();
}

void SoundSource::Fields(FieldReader& f) {
    f("clip", clip)("volume", volume)("loop", loop);
}

const std::shared_ptr<SoundClip>& SoundSource::OwnClip() const {
    // The path is remembered even when loading fails, so a missing clip is not looked up again
    // until clip changes.
    if (loadedPath_ != clip) {
        loadedPath_ = clip;
        loaded_ = clip.empty() ? nullptr : SoundClip::Load(clip);
    }
    return loaded_;
}

void SoundSource::Play() {
    if (!OwnClip()) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime();
    played_.push_back(clip);
}

void SoundSource::Stop() {
    playing_ = false;
    paused_ = false;
}

void SoundSource::Pause() {
    // A sound that has already run out can't be paused, so a later UnPause does not bring it back.
    if (!isPlaying() || paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
}

void SoundSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start forward by the time spent paused. Started at 10, paused at 12 and resumed at
    // 20, the start becomes 18 and 2 seconds still count as played.
    startedAt_ += Time::unscaledTime() - pausedAt_;
}

bool SoundSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    if (loop) return true;
    return Time::unscaledTime() - startedAt_ < clipLength();
}

float SoundSource::clipLength() const {
    const auto& own = OwnClip();
    return own ? own->length : 0;
}

// Only logs the path: the source's own clip and playing state stay as they are, and the volume
// scale is ignored.
void SoundSource::PlayOneShot(const std::shared_ptr<SoundClip>& oneShot, float) {
    if (oneShot) played_.push_back(oneShot->path);
}

float SoundListener::volume() {
    return ListenerVolume();
}

void SoundListener::SetVolume(float volume) {
    ListenerVolume() = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace bm
