/*
 * Builds the two candidate paths of a save file by plain concatenation; no separator is added, so
 * fileName brings its own leading slash.
 */
#include "data/path_util.h"

#include "engine/core/application.h"
#include "platform/platform_utils.h"

namespace bm {

std::string PathUtil::GetPath(std::string_view fileName) {
    return PlatformUtils::GetCachedPath() + std::string(fileName);
}

std::string PathUtil::GetKorvelPersistentDataPath(std::string_view fileName) {
    return Application::persistentDataPath() + std::string(fileName);
}

}  // namespace bm
