#pragma once
// The desktop stand-in for the app's Android side, behind one interface: static Java calls by
// class name and method name with text and integer arguments, and named messages back to scene
// objects, always delivered between frames (never inside the call that caused them). It runs in
// one of three modes: off (no Android side; the game takes its fallbacks), desktop (what a
// desktop can honestly do) or script (answers and messages fixed by a JSON file). Every call is
// written to android-calls.jsonl in the data folder. See docs/android-side.md.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "android/java_types.h"

namespace bm::android {

enum class Mode { Off, Desktop, Script };

struct Config {
    Mode mode = Mode::Desktop;
    std::filesystem::path dataDir;
    // Where the desktop's "cloud" keeps an uploaded record: a folder of the user's own (the XDG
    // data folder), so that a fresh data folder finds it; empty: inside the data folder.
    std::filesystem::path cloudDir;
    std::filesystem::path scriptFile;  // script mode
    std::string notificationTag;       // the launch came from this notification; empty: none
    // Size at which android-calls.jsonl and analytics.jsonl rotate; 0: BM_ANDROID_LOG_LIMIT from
    // the environment when set, else 4 MB.
    std::uintmax_t logLimitBytes = 0;
};

// One way of answering the Java calls (desktop or script).
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool HasClass(const std::string& className) = 0;
    virtual JavaValue Call(const std::string& className, const std::string& method,
                           const JavaArgs& args, JavaType result) = 0;
    // Once per frame, before the messages are delivered: timed work such as a playing test ad.
    virtual void Update() {}
    // A value of the stand-in's configuration, kept out of the code and out of every log.
    virtual std::optional<std::string> Setting(const std::string& key) = 0;
    virtual void Shutdown() {}
};

class AndroidSide {
public:
    // Replaces any running stand-in. False (with error set) for an unreadable script.
    static bool Start(const Config& config, std::string& error);
    static void Stop();
    static Mode mode();
    // Bumped by every Start, so bindings made under an earlier stand-in are made again.
    static int generation();
    static const std::filesystem::path& dataDir();

    static bool FindClass(const std::string& className);
    // Calls a static method of a bound class and logs the call with its answer.
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                const JavaArgs& args, JavaType result);
    // Logs a call the game could not make because the class is not bound, with the fallback
    // it took instead.
    static void LogUnboundCall(const std::string& className, const std::string& method,
                               const JavaArgs& args, const JavaValue& fallback);

    // A message to the named scene object's method, delivered between frames, at the earliest
    // on the next frame and not before afterSeconds of real time.
    static void SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& text, double afterSeconds = 0);
    // The same, at a given frame (script mode).
    static void SendMessageAtFrame(const std::string& objectName, const std::string& method,
                                   const std::string& text, long frame);
    // Runs the backend's frame work and delivers the messages that are due. The engine system
    // AndroidMessagePump calls this at the start of every frame's update.
    static void Pump();
    static size_t pendingMessages();

    static std::optional<std::string> Setting(const std::string& key);
};

}  // namespace bm::android
