#pragma once
// One place where the engine and the game write log lines; tests can capture them.

#include <functional>
#include <string>
#include <string_view>

namespace bm {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces where lines go (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Lines below this level are dropped (tests keep the noise down).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace bm
