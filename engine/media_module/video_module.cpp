// The entry of the video module (libbm_video.so): video playback alone, from MP4 files, on
// FFmpeg's decoder and scaler only. Downloads, recording and other sources are the media
// module's, whose libraries are several times as large.
#include "engine/media/media_api.h"
#include "engine/media_module/media_module_parts.h"

extern "C" __attribute__((visibility("default"))) const BmMediaApi* bm_media_api() {
    static const BmMediaApi api{bm::kMediaApiVersion,
                                bm::media::VideoOpen,
                                bm::media::VideoInfo,
                                bm::media::VideoFrameAt,
                                bm::media::VideoSeek,
                                bm::media::VideoClose,
                                nullptr,
                                nullptr,
                                nullptr,
                                nullptr,
                                nullptr};
    return &api;
}
