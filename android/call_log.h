#pragma once
// Appends every call made to the Android side, as one JSON line each, to android-calls.jsonl:
// frame, class, method, arguments, answer, and whether the class was bound at all.

#include <filesystem>
#include <fstream>
#include <string>

#include "android/java_types.h"

namespace bm::android {

class CallLog {
public:
    void Open(const std::filesystem::path& file);
    void Close();
    void Write(const std::string& className, const std::string& method, const JavaArgs& args,
               const JavaValue& answer, bool bound);

private:
    std::ofstream out_;
};

}  // namespace bm::android
