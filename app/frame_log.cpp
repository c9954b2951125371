/*
 * Stamps each presented frame with the monotonic clock, which changes to the system's date do not
 * move.
 */
#include "app/frame_log.h"

#include <cstdlib>
#include <ctime>

namespace bm {

FrameLog::FrameLog() {
    // An empty value counts as unset. If the file cannot be opened, file_ stays null and Presented
    // does nothing.
    if (const char* path = std::getenv("BM_FRAME_LOG"); path && *path)
        file_ = std::fopen(path, "w");
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::Presented(const std::string& scene) {
    if (!file_) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(file_, "%.6f %s\n", static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9,
                 scene.c_str());
    // The benchmark reads the file while the game runs.
    std::fflush(file_);
}

}  // namespace bm
