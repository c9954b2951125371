/*
 * Routes static Java calls to the running backend and carries its messages back through a queue.
 * The static methods share one State, which holds the backend, the queue and the call log. Start
 * comes first: it clears the old state, builds a backend for the mode and opens the log; without a
 * backend, calls get default answers. CallStatic asks the backend and logs the answer, while
 * SendMessage only queues. Pump, meant to run once a frame, does the delivering.
 */
#include "android/android_side.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "android/call_log.h"
#include "android/desktop_side.h"
#include "android/message_queue.h"
#include "android/script_side.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"

namespace bm::android {
namespace {

struct State {
    Mode mode = Mode::Off;
    std::filesystem::path dataDir;
    std::unique_ptr<Backend> backend;
    CallLog log;
    MessageQueue queue;
    int generation = 0;
};

// Built on first use, so callers do not depend on the order in which static objects are set up.
State& S() {
    static State state;
    return state;
}

// The config's own limit wins, then the environment, then the default. The variable must be digits
// to its end and above zero: 1048576 is taken, while 4MB stops at the M, warns and falls through
// to the default.
std::uintmax_t LogLimit(const Config& config) {
    if (config.logLimitBytes > 0) return config.logLimitBytes;
    if (const char* env = std::getenv("BM_ANDROID_LOG_LIMIT"); env && *env) {
        std::uintmax_t n = 0;
        auto [end, ec] = std::from_chars(env, env + std::strlen(env), n);
        if (ec == std::errc{} && *end == '\0' && n > 0) return n;
        Log::Warning(std::string("android side: BM_ANDROID_LOG_LIMIT is not a byte count: ") +
                     EscapeBytes(env));
    }
    return RotatingLog::kDefaultLimit;
}

}  // namespace

bool AndroidSide::Start(const Config& given, std::string& error) {
    Stop();
    State& s = S();
    Config config = given;
    config.logLimitBytes = LogLimit(given);
    std::unique_ptr<Backend> backend;
    if (config.mode == Mode::Desktop) {
        backend = std::make_unique<DesktopSide>(config);
    } else if (config.mode == Mode::Script) {
        auto script = ScriptSide::Load(config, error);
        // A script that does not load leaves the side off; this second Stop also drops anything
        // queued during loading.
        if (!script) {
            Stop();
            return false;
        }
        backend = std::move(script);
    }
    s.mode = config.mode;
    s.dataDir = config.dataDir;
    s.backend = std::move(backend);
    s.log.Open(config.dataDir / "android-calls.jsonl", config.logLimitBytes);
    // Stop has already bumped it once, so a successful Start moves it by two, say from 4 to 6.
    ++s.generation;
    return true;
}

void AndroidSide::Stop() {
    State& s = S();
    // Shutdown runs while the queue and the log still work; messages it sends are dropped by the
    // Clear below.
    if (s.backend) s.backend->Shutdown();
    s.backend.reset();
    s.queue.Clear();
    s.log.Close();
    s.mode = Mode::Off;
    ++s.generation;
}

Mode AndroidSide::mode() {
    return S().mode;
}
int AndroidSide::generation() {
    return S().generation;
}
const std::filesystem::path& AndroidSide::dataDir() {
    return S().dataDir;
}

bool AndroidSide::FindClass(const std::string& className) {
    return S().backend && S().backend->HasClass(className);
}

JavaValue AndroidSide::CallStatic(const std::string& className, const std::string& method,
                                  const JavaArgs& args, JavaType result) {
    State& s = S();
    if (!s.backend || !s.backend->HasClass(className)) {
        JavaValue none = DefaultOf(result);
        s.log.Write(className, method, args, none, false);
        return none;
    }
    JavaValue answer = s.backend->Call(className, method, args, result);
    // A Java string is always Unicode; a text the stand-in read from a file may not be.
    if (auto* text = std::get_if<std::string>(&answer); text && !IsValidUtf8(*text)) {
        Log::Warning("android side: the answer of " + method +
                     " is not UTF-8; broken bytes replaced: " + EscapeBytes(text->substr(0, 64)));
        *text = ValidUtf8(*text);
    }
    s.log.Write(className, method, args, answer, true);
    return answer;
}

void AndroidSide::LogUnboundCall(const std::string& className, const std::string& method,
                                 const JavaArgs& args, const JavaValue& fallback) {
    S().log.Write(className, method, args, fallback, false);
}

void AndroidSide::SendMessage(const std::string& objectName, const std::string& method,
                              const std::string& text, double afterSeconds) {
    // Both limits must pass: sent at frame 100 and second 20 with a delay of 1.5, it waits for
    // frame 101 and second 21.5.
    S().queue.Push(
        {objectName, method, text, Time::frameCount() + 1, Time::unscaledTime() + afterSeconds});
}

void AndroidSide::SendMessageAtFrame(const std::string& objectName, const std::string& method,
                                     const std::string& text, long frame) {
    // A frame already past moves up to the next one: 5 asked for at frame 80 becomes 81. The due
    // time of 0 leaves the frame alone to decide.
    S().queue.Push({objectName, method, text, std::max(frame, Time::frameCount() + 1), 0});
}

void AndroidSide::Pump() {
    State& s = S();
    // The backend goes first; what it sends here is stamped for the next frame, so it waits for a
    // later Pump.
    if (s.backend) s.backend->Update();
    s.queue.DeliverDue();
}

size_t AndroidSide::pendingMessages() {
    return S().queue.size();
}

std::optional<std::string> AndroidSide::Setting(const std::string& key) {
    if (!S().backend) return std::nullopt;
    return S().backend->Setting(key);
}

}  // namespace bm::android
