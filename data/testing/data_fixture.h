#pragma once
// The game fixture for game-data tests: the game's own assets, a clock standing still at a
// chosen instant, the data start-up and the dialog stack undone before and after each test, the
// remote configuration scripted as a text, and the save files' two places.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/game_data_startup.h"
#include "engine/core/application.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/time_util.h"
#include "platform/platform_utils.h"
#include "platform/testing/game_fixture.h"

namespace bm {

class DataFixture : public GameFixture {
protected:
    // 2026-03-14 12:00:00 UTC.
    static constexpr std::int64_t kNow = 1773489600;

    void SetUp() override {
        GameFixture::SetUp();
        UseAssets(SourceDir() / "assets");
        SetNow(kNow);
        GameDataStartup::ResetForTests();
        SceneNavigator::mIsChallenge = false;
    }
    void TearDown() override {
        GameDataStartup::ResetForTests();
        SceneNavigator::mIsChallenge = false;
        // A dialog left open outlives its object in the process-wide stack and would hold the
        // next test's time scale.
        Dialog::ClearAllDialogs();
        PauseHolds::ClearForTests();
        GameFixture::TearDown();
    }

    void SetNow(std::int64_t unixSeconds) {
        now_ = unixSeconds;
        TimeUtil::SetClock([this] { return now_ * 1000; });
    }
    void Advance(std::int64_t seconds) { now_ += seconds; }
    std::int64_t Now() const { return now_; }

    // A chapter of the level configuration holding the real ids first .. first + count - 1.
    static nlohmann::json ChapterConfig(int id, const char* name, int first, int count) {
        std::vector<int> levels;
        for (int i = 0; i < count; ++i) levels.push_back(first + i);
        return nlohmann::json{{"id", id}, {"name", name}, {"levels", levels}};
    }

    // The Android side in script mode answering getConfigString with this text.
    void SetRemoteConfig(const std::string& text) {
        nlohmann::json script = {{"answers",
                                  {{{"class", "KorvelPlayerActivity"},
                                    {"method", "getConfigString"},
                                    {"answer", text}}}}};
        StartScript(script.dump());
    }

    // Where the save files go without an Android side, and their older place.
    std::filesystem::path PrimaryFile(const std::string& name) {
        return PlatformUtils::GetCachedPath() + name;
    }
    std::filesystem::path OlderFile(const std::string& name) {
        return Application::persistentDataPath() + name;
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::filesystem::path TestData(const std::string& name) {
        return SourceDir() / "data" / "testdata" / name;
    }

private:
    std::int64_t now_ = kNow;
};

}  // namespace bm
