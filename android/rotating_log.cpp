/*
 * Keeps a byte count beside the open stream and compares it with the limit before each write. Open
 * starts the count from the file already on disk, Append adds to it and Rotate sets it back to 0.
 */
#include "android/rotating_log.h"

#include "engine/core/log.h"

namespace bm::android {

void RotatingLog::Open(const std::filesystem::path& file, std::uintmax_t limitBytes) {
    Close();
    file_ = file;
    limit_ = limitBytes;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    size_ = std::filesystem::file_size(file, ec);
    if (ec) size_ = 0;
    out_.open(file, std::ios::app);
    if (!out_) Log::Warning("android side: cannot write " + file.string());
}

void RotatingLog::Close() {
    if (out_.is_open()) out_.close();
    out_.clear();
}

void RotatingLog::Rotate() {
    out_.close();
    out_.clear();
    auto old = file_;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(file_, old, ec);
    if (ec) Log::Warning("android side: cannot rotate " + file_.string() + ": " + ec.message());
    // Even when the rename failed the file starts afresh, so it stays bounded.
    out_.open(file_, std::ios::trunc);
    size_ = 0;
}

bool RotatingLog::Append(const std::string& line) {
    if (!out_.is_open()) return false;
    std::uintmax_t bytes = line.size() + 1;
    // With a limit of 36, three lines of 10 bytes fit and a fourth would make 40, so the file is
    // rotated first. An empty file takes a line of whatever length, which avoids rotating for
    // nothing.
    if (size_ > 0 && size_ + bytes > limit_) Rotate();
    out_ << line << '\n';
    // Flushing makes a failed write show in the check below instead of at some later line.
    out_.flush();
    if (!out_) return false;
    size_ += bytes;
    return true;
}

}  // namespace bm::android
