#include "android/call_log.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bm::android {

void CallLog::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    out_.open(file, std::ios::app);
    if (!out_) Log::Warning("android side: cannot write the call log " + file.string());
}

void CallLog::Close() {
    if (out_.is_open()) out_.close();
}

void CallLog::Write(const std::string& className, const std::string& method, const JavaArgs& args,
                    const JavaValue& answer, bool bound) {
    if (!out_) return;
    nlohmann::ordered_json line;
    line["frame"] = Time::frameCount();
    line["class"] = className;
    line["method"] = method;
    line["args"] = ToJson(args);
    line["answer"] = ToJson(answer);
    if (!bound) line["bound"] = false;
    out_ << line.dump() << '\n';
    out_.flush();
}

}  // namespace bm::android
