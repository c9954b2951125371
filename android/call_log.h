#pragma once
// Appends every call made to the Android side, as one JSON line each, to android-calls.jsonl:
// frame, class, method, arguments, answer, and whether the class was bound at all. Texts that
// are not UTF-8 are written with their broken bytes replaced; the file rotates at its limit.

#include <cstdint>
#include <filesystem>
#include <string>

#include "android/java_types.h"
#include "android/rotating_log.h"

namespace bm::android {

class CallLog {
public:
    void Open(const std::filesystem::path& file, std::uintmax_t limitBytes);
    void Close();
    void Write(const std::string& className, const std::string& method, const JavaArgs& args,
               const JavaValue& answer, bool bound);

private:
    RotatingLog out_;
};

}  // namespace bm::android
