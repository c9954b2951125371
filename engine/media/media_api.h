#pragma once
// The plain C face of the media module (libbm_media.so): video decoding on FFmpeg and downloads
// on libcurl, which pull in most of the program's shared libraries. The engine loads the module
// only when a video or a download is first wanted; nothing of the engine crosses this line.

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
};

typedef const BmMediaApi* (*BmMediaEntry)();
}

namespace bm {
constexpr int kMediaApiVersion = 1;
constexpr const char* kMediaEntryName = "bm_media_api";
constexpr const char* kMediaModuleFile = "libbm_media.so";
}  // namespace bm
