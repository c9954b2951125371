/*
 * Connects the game's folders to the engine before a scene is loaded, and lets go of them again at
 * the end. The Android side starts first, then the component types are registered, then the
 * optional trace is opened, and the registry is created last. Bus and registry events both end up
 * in one shared trace file, whose pointer is null while tracing is off. Stopping also serves a
 * start that failed half way.
 */
#include "app/game_services.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "android/android_message_pump.h"
#include "android/android_side.h"
#include "challenge/arcade/arcade_components.h"
#include "challenge/challenge_components.h"
#include "data/game_data_startup.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/framework_components.h"
#include "framework/reg.h"
#include "level/level_components.h"
#include "platform/platform_components.h"
#include "rewards/rewards_components.h"
#include "screens/screens_components.h"
#include "screens/win_page_dialog.h"
#include "stage/stage_components.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

// A function-local static, so the callbacks can reach the file without holding it themselves.
std::unique_ptr<std::ofstream>& TraceFile() {
    static std::unique_ptr<std::ofstream> file;
    return file;
}

// Writes one JSON object per line. The ordered type keeps the keys as they are added: frame, kind,
// name, class, payload. Registry events pass a null eventClass, and their lines have no "class"
// key.
void Trace(const char* kind, const std::string& name, const std::string* eventClass,
           const nlohmann::json& payload) {
    auto& out = TraceFile();
    if (!out) return;
    nlohmann::ordered_json line;
    line["frame"] = Time::frameCount();
    line["kind"] = kind;
    line["name"] = name;
    if (eventClass) line["class"] = *eventClass;
    line["payload"] = payload;
    *out << line.dump() << '\n';
    // Flushed per line, so the events up to a crash are in the file.
    out->flush();
}

bool StartTrace(const std::string& file, std::string& error) {
    TraceFile() = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*TraceFile()) {
        // Back to null, as Trace takes a stream that is present to be one it can write to.
        TraceFile().reset();
        error = "cannot write the event trace " + file;
        return false;
    }
    // Set only once the file is open, so a failed start leaves no sink behind.
    AppEventDispatcher::SetTraceSink(
        [](const std::string& type, const std::string& eventClass, const nlohmann::json& payload) {
            Trace("bus", type, &eventClass, payload);
        });
    return true;
}

// The desktop's cloud lives in the user's own XDG data folder, shared by every data folder of
// that user as one account's cloud would be; without one it stays inside the data folder.
std::filesystem::path CloudDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brightmoss-cloud";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brightmoss-cloud";
    // An empty path tells the caller that neither variable gave a folder.
    return {};
}

}  // namespace

bool StartGameServices(const Options& o, const std::filesystem::path& dataDir, std::string& error) {
    android::Config config;
    config.dataDir = dataDir;
    config.cloudDir = CloudDir();
    config.notificationTag = o.notification;
    if (o.androidSide == "off") {
        config.mode = android::Mode::Off;
    } else if (o.androidSide.rfind("script:", 0) == 0) {
        config.mode = android::Mode::Script;
        config.scriptFile = o.androidSide.substr(7);
    }
    // Before the registry below, which takes its folders from the Android side.
    if (!android::AndroidSide::Start(config, error)) return false;
    World::Get().AddSystem<android::AndroidMessagePump>();

    RegisterPlatformComponents();
    RegisterDataComponents();
    RegisterFrameworkComponents();
    RegisterStageComponents();
    RegisterLevelComponents();
    RegisterRewardsComponents();
    RegisterChallengeComponents();
    RegisterArcadeComponents();
    RegisterScreensComponents();

    if (!o.traceEvents.empty() && !StartTrace(o.traceEvents, error)) return false;
    // The registry exists before any scene wakes, with the folders the Android side names.
    Reg& reg = Reg::Get();
    if (TraceFile())
        reg.WatchEngineEvents([](const std::string& name, const nlohmann::json& arg) {
            Trace("registry", name, nullptr, arg);
        });
    return true;
}

void StopGameServices() {
    android::AndroidSide::Stop();
    // Both callbacks are taken away before the file closes, so no later event is sent to it.
    AppEventDispatcher::SetTraceSink(nullptr);
    // A start that failed early never reached the registry, and asking with Get could create it
    // just to clear a callback.
    if (Reg::exists()) Reg::Get().WatchEngineEvents(nullptr);
    TraceFile().reset();
}

}  // namespace bm
