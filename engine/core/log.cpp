#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/utf8.h"

namespace bm {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Lines quote damaged files and parsers' messages about them: broken bytes are written as
    // escapes, never raw into a log that must stay text.
    std::string escaped = EscapeBrokenUtf8(text);
    std::string_view message = escaped;
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    if (level < MinimumLevel()) return;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

}  // namespace bm
