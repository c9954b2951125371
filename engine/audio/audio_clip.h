#pragma once
// A decoded sound loaded by resource path ("Sound/Button"), shared and cached by path.

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace bm {

class AudioClip {
public:
    ~AudioClip();
    // Null with a log line when missing or undecodable.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static void ClearCache();

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string name_;
    float length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace bm
