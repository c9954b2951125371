#pragma once
// For the window benchmark: one line per frame put on screen, "<monotonic seconds> <scene>",
// written to the file named by BM_FRAME_LOG; nothing when that is unset.

#include <cstdio>
#include <string>

namespace bm {

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void Presented(const std::string& scene);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace bm
