// The entry of the media module: its table of calls, asked for by name after dlopen.
#include "engine/media/media_api.h"
#include "engine/media_module/media_module_parts.h"

extern "C" __attribute__((visibility("default"))) const BmMediaApi* bm_media_api() {
    static const BmMediaApi api{
        bm::kMediaApiVersion,     bm::media::VideoOpen,   bm::media::VideoInfo,
        bm::media::VideoFrameAt,  bm::media::VideoSeek,   bm::media::VideoClose,
        bm::media::Download,      bm::media::EncoderOpen, bm::media::EncoderFrame,
        bm::media::EncoderFinish, bm::media::EncoderAbort};
    return &api;
}
