/*
 * Declares the C-style calls for decoding, downloading and encoding that the module's table points
 * to. Decoders and encoders cross this border as void handles, and failures as text in a buffer
 * the caller provides.
 */
#pragma once
// The pieces of the media module behind its C table (see engine/media/media_api.h).

#include <algorithm>
#include <cstring>
#include <string>

namespace bm::media {

// Cuts the text to fit and always ends it with a zero: size 8 turns "cannot open" into "cannot ".
// Without a buffer it does nothing.
inline void CopyError(const std::string& text, char* out, int size) {
    if (!out || size <= 0) return;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

void* VideoOpen(const char* url, char* error, int errorSize);
void VideoInfo(void* video, int* width, int* height, double* frameRate, long* frameCount);
int VideoFrameAt(void* video, double seconds, unsigned char* rgba, int width, int height);
void VideoSeek(void* video, double seconds);
void VideoClose(void* video);
int Download(const char* url, const char* file, const char* protocols, int (*abort)(void*),
             void* context, char* error, int errorSize);
void* EncoderOpen(const char* file, int width, int height, int frameRate, int bitRate,
                  int keyFrameInterval, char* error, int errorSize);
int EncoderFrame(void* encoder, const unsigned char* bgra, int width, int height, int stride,
                 long pts, char* error, int errorSize);
int EncoderFinish(void* encoder, char* error, int errorSize);
void EncoderAbort(void* encoder);

}  // namespace bm::media
