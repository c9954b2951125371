/*
 * Builds one JSON object per call, its keys in a fixed order, and appends it to the rotating log.
 */
#include "android/call_log.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"

namespace bm::android {

void CallLog::Open(const std::filesystem::path& file, std::uintmax_t limitBytes) {
    out_.Open(file, limitBytes);
}

void CallLog::Close() {
    out_.Close();
}

void CallLog::Write(const std::string& className, const std::string& method, const JavaArgs& args,
                    const JavaValue& answer, bool bound) {
    // Calls made before Open or after Close leave no line.
    if (!out_.is_open()) return;
    nlohmann::ordered_json line;
    line["frame"] = Time::frameCount();
    line["class"] = ValidUtf8(className);
    line["method"] = ValidUtf8(method);
    line["args"] = ToJson(args);
    line["answer"] = ToJson(answer);
    // Written only for unbound calls, so a line without it means bound.
    if (!bound) line["bound"] = false;
    out_.Append(line.dump());
}

}  // namespace bm::android
