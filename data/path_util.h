#pragma once
// Where the save files live: the data folder the Android side names, and the engine's own
// persistent-data folder as the older place.

#include <string>
#include <string_view>

namespace bm {

class PathUtil {
public:
    // The Android side's data folder followed directly by fileName ("/progress.dat").
    static std::string GetPath(std::string_view fileName);
    // The engine's persistent-data folder followed directly by fileName.
    static std::string GetKorvelPersistentDataPath(std::string_view fileName);
};

}  // namespace bm
