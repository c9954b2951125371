#pragma once
// An append-only file of lines that stays bounded: when the next line would take it past its
// limit, the file becomes NAME.1 (replacing the older one) and a new file is started.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace bm::android {

class RotatingLog {
public:
    static constexpr std::uintmax_t kDefaultLimit = 4 * 1024 * 1024;

    void Open(const std::filesystem::path& file, std::uintmax_t limitBytes);
    void Close();
    bool is_open() const { return out_.is_open(); }
    // Writes line and a newline; false when the file cannot be written.
    bool Append(const std::string& line);

private:
    void Rotate();

    std::filesystem::path file_;
    std::uintmax_t limit_ = kDefaultLimit;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace bm::android
