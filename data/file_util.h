#pragma once
// The game's whole-file reads and writes; failures are logged and reported as false.

#include <string>
#include <string_view>
#include <vector>

namespace bm {

class FileUtil {
public:
    // Creates the folder when missing and replaces any earlier file.
    static bool SaveBin(const std::string& path, std::string_view bytes);
    // Both ignore every failure.
    static void DeleteFile(const std::string& path);
    static void MoveFile(const std::string& sourcePath, const std::string& destPath);
    static bool LoadString(const std::string& path, std::string& data);
    static bool SaveString(const std::string& path, std::string_view data);
    static bool LoadBin(const std::string& path, std::string& bytes);
};

}  // namespace bm
