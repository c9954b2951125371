/*
 * Builds a clean game around each test and reads back what the game asked of the Android side.
 * Setup clears the navigation state, registers the components and starts the Android side switched
 * off; a test may then restart it in another mode. The calls come from a log file in the data
 * folder, read afresh on each request, so a reader sees what has been written by then.
 */
#include "platform/testing/game_fixture.h"

#include <fstream>

#include "android/android_message_pump.h"
#include "challenge/challenge_components.h"
#include "data/game_data_startup.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "framework/framework_components.h"
#include "framework/navigation/dont_destroy_loader.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "platform/platform_components.h"
#include "stage/stage_components.h"

namespace bm {

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    Application::SetPersistentDataPath((TempDir() / "persistent").string());
    TimeUtil::SetClock(nullptr);
    // A new process as far as the navigation is concerned: no persistent objects, no mode.
    DontDestroyLoader::isLoaded = false;
    SceneNavigator::ResetForTests();
    RegisterPlatformComponents();
    RegisterFrameworkComponents();
    RegisterStageComponents();
    RegisterChallengeComponents();
    RegisterDataComponents();
    World::Get().AddSystem<android::AndroidMessagePump>();
    StartAndroidSide(android::Mode::Off);
}

void GameFixture::TearDown() {
    World::Get().Reset();
    android::AndroidSide::Stop();
    Reg::Reset();
    TimeUtil::SetClock(nullptr);
    // A test's trace sink may point at the test object itself, so it must not outlive this
    // teardown.
    AppEventDispatcher::SetTraceSink(nullptr);
    EngineFixture::TearDown();
}

void GameFixture::StartAndroidSide(android::Mode mode, const std::string& notification) {
    android::Config config;
    config.mode = mode;
    config.dataDir = DataDir();
    config.cloudDir = TempDir() / "brightmoss-cloud";
    config.notificationTag = notification;
    config.scriptFile = TempDir() / "android-script.json";
    std::string error;
    // A failed assertion leaves only this function: the registry is not rebuilt and the calling
    // test carries on.
    ASSERT_TRUE(android::AndroidSide::Start(config, error)) << error;
    // After the start, so that the new registry takes its folders from this configuration and not
    // from an earlier one.
    Reg::Reset();
    Reg::Get();
}

void GameFixture::StartScript(const std::string& json) {
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the Android side starts.
    std::ofstream(TempDir() / "android-script.json") << json;
    StartAndroidSide(android::Mode::Script);
}

std::vector<nlohmann::json> GameFixture::JsonLines(const std::string& fileName) {
    std::vector<nlohmann::json> out;
    // A log not yet written gives an empty list; a line that is not valid JSON throws.
    std::ifstream in(DataDir() / fileName);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::vector<nlohmann::json> GameFixture::Calls() {
    return JsonLines("android-calls.jsonl");
}

std::vector<nlohmann::json> GameFixture::CallsOf(const std::string& method) {
    std::vector<nlohmann::json> out;
    for (auto& c : Calls())
        if (c["method"] == method) out.push_back(c);
    return out;
}

}  // namespace bm
