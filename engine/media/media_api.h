#pragma once
// The plain C face of the media module (libbm_media.so): video decoding and gameplay encoding on
// FFmpeg and downloads on libcurl, which pull in most of the program's shared libraries. The engine
// loads the module only when a video or a download is first wanted; nothing of the engine crosses
// this line.

extern "C" {

struct BmMediaApi {
    int version;
    // A video opened from a file or an address; null with the reason in error.
    void* (*videoOpen)(const char* url, char* error, int errorSize);
    void (*videoInfo)(void* video, int* width, int* height, double* frameRate, long* frameCount);
    // The last frame whose time is at most seconds, scaled into rgba (width x height x 4);
    // 0 when no new frame is due.
    int (*videoFrameAt)(void* video, double seconds, unsigned char* rgba, int width, int height);
    void (*videoSeek)(void* video, double seconds);
    void (*videoClose)(void* video);
    // One download into a file on the calling thread, following only the listed protocols;
    // abort is asked now and then and stops it when it answers non-zero. 1 when the whole body
    // reached the file, else 0 with the reason in error.
    int (*download)(const char* url, const char* file, const char* protocols,
                    int (*abort)(void* context), void* context, char* error, int errorSize);
    // An H.264 MP4 written to file (the container is MP4 whatever the name ends in), width x
    // height at frameRate; bitRate and keyFrameInterval 0 take the encoder's defaults. Null with
    // the reason in error.
    void* (*encoderOpen)(const char* file, int width, int height, int frameRate, int bitRate,
                         int keyFrameInterval, char* error, int errorSize);
    // One picture of BGRA rows (any size, scaled to the video's) shown from frame index pts on;
    // a null picture repeats the last one.
    int (*encoderFrame)(void* encoder, const unsigned char* bgra, int width, int height, int stride,
                        long pts, char* error, int errorSize);
    // Flushes and closes the file; 1 when it is a whole video. Frees the encoder either way.
    int (*encoderFinish)(void* encoder, char* error, int errorSize);
    // Frees the encoder and leaves the file as it is (the caller removes it).
    void (*encoderAbort)(void* encoder);
};

typedef const BmMediaApi* (*BmMediaEntry)();
}

namespace bm {
constexpr int kMediaApiVersion = 2;
constexpr const char* kMediaEntryName = "bm_media_api";
constexpr const char* kMediaModuleFile = "libbm_media.so";
constexpr const char* kVideoModuleFile = "libbm_video.so";
}  // namespace bm
