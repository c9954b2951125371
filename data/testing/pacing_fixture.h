#pragma once
// The data fixture with a level list long enough for the pacing rules (a tutorial of five
// levels, then two chapters of forty), a way to stand on a display level, and scripted answers
// of the Android side's activity.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "data/testing/data_fixture.h"

namespace bm {

class PacingFixture : public DataFixture {
protected:
    static constexpr int kTutorial = 5;

    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
        auto chapter = ChapterConfig;
        GameRecord::LoadLevelConfig(
            {{"chapters",
              {chapter(1, "Tutorial", 101, kTutorial), chapter(2, "Chapter 1", 1, 40),
               chapter(3, "Chapter 2", 41, 40)}}});
    }

    // The current level at this display level, with the highest passed one at `passed`.
    static void Play(int display, int passed) {
        GameRecord::SetCurrentLevel(display + kTutorial);
        GameRecord::SetMaxPassedLevel(passed + kTutorial);
    }

    // The activity answers these methods so, and the remote configuration is this text when one
    // is given; every other call is answered as the desktop side does.
    void Answer(const std::vector<std::pair<std::string, nlohmann::json>>& answers,
                const std::string& remoteConfig = "") {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [method, value] : answers)
            list.push_back(
                {{"class", "KorvelPlayerActivity"}, {"method", method}, {"answer", value}});
        if (!remoteConfig.empty())
            list.push_back({{"class", "KorvelPlayerActivity"},
                            {"method", "getConfigString"},
                            {"answer", remoteConfig}});
        StartScript(nlohmann::json{{"answers", list}}.dump());
    }
};

}  // namespace bm
