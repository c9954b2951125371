#include "tools/level_check/level_checker.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "data/testing/shipped_levels.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class LevelCheckerTest : public LevelFixture {
protected:
    void PlayGameAssets(const fs::path& assets) {
        UseAssets(assets);
        GameDataStartup::ResetForTests();
        GameDataStartup::Run();
    }

    // A copy of the game's configuration and scenes, the other assets shared.
    fs::path CopyOfAssets() {
        fs::path source = SourceDir() / "assets";
        fs::path copy = TempDir() / "assets";
        fs::create_directories(copy);
        for (auto& entry : fs::directory_iterator(source)) {
            fs::path name = entry.path().filename();
            if (name == "Scenes" || name == "Config")
                fs::copy(entry.path(), copy / name, fs::copy_options::recursive);
            else
                fs::create_directory_symlink(entry.path(), copy / name);
        }
        return copy;
    }
};

TEST_F(LevelCheckerTest, EveryConfiguredLevelIsWonByItsOwnHintWithThreeStars) {
    PlayGameAssets(SourceDir() / "assets");
    std::vector<int> ids = LevelChecker::ConfiguredLevels();
    ASSERT_EQ(ids.size(), static_cast<size_t>(kShippedLevels));
    EXPECT_EQ(GameRecord::TutorialLevelCount(), 5);
    auto failures = LevelChecker::CheckAll(ids);
    EXPECT_TRUE(failures.empty()) << LevelChecker::Report(failures);
}

// A player plays level after level in one process: a level plays the same whatever ran before
// it. Level 159's ball hits its wall on the way down, where a world that had held level 158 once
// sent it another way.
TEST_F(LevelCheckerTest, ALevelPlaysTheSameAfterAnother) {
    struct Case {
        int before, level;
    };
    for (Case c : {Case{158, 159}, Case{149, 150}, Case{155, 154}}) {
        SCOPED_TRACE(std::to_string(c.before) + " then " + std::to_string(c.level));
        // A new process, as far as the game can tell.
        auto fresh = [this] {
            LevelFixture::TearDown();
            LevelFixture::SetUp();
            PlayGameAssets(SourceDir() / "assets");
        };
        LevelRun alone, earlier, after;
        fresh();
        EXPECT_TRUE(LevelChecker::Check(c.level, &alone).empty());
        fresh();
        EXPECT_TRUE(LevelChecker::Check(c.before, &earlier).empty());
        EXPECT_TRUE(LevelChecker::Check(c.level, &after).empty());
        EXPECT_TRUE(alone.won);
        EXPECT_EQ(after.won, alone.won);
        EXPECT_EQ(after.inkUsed, alone.inkUsed);
        EXPECT_EQ(after.seconds, alone.seconds);
        ASSERT_EQ(after.ballPath.size(), alone.ballPath.size());
        for (size_t i = 0; i < alone.ballPath.size(); ++i) {
            EXPECT_EQ(after.ballPath[i].x, alone.ballPath[i].x) << "at " << i * 0.2f << " s";
            EXPECT_EQ(after.ballPath[i].y, alone.ballPath[i].y) << "at " << i * 0.2f << " s";
        }
    }
}

// The story levels play only in the stickman test mode, which the checker turns on for them
// alone: the levels around them keep their own orders.
TEST_F(LevelCheckerTest, EveryStoryLevelIsWonByItsHintAndRepeatsNoOtherLevel) {
    PlayGameAssets(SourceDir() / "assets");
    std::vector<int> ids = LevelChecker::StoryLevels();
    EXPECT_EQ(ids, (std::vector<int>{650, 651, 652, 653, 654}));
    std::vector<int> all = LevelChecker::ConfiguredLevels();
    all.insert(all.end(), ids.begin(), ids.end());
    auto failures = LevelChecker::CheckAll(all);
    EXPECT_TRUE(failures.empty()) << LevelChecker::Report(failures);
    EXPECT_EQ(GameRecord::GetRealLevelId(6), 1) << "the test mode is off again";
}

TEST_F(LevelCheckerTest, EveryDrawingChallengeLevelIsWonByItsHintAndRepeatsNoOtherLevel) {
    PlayGameAssets(SourceDir() / "assets");
    std::vector<int> ids = LevelChecker::ChallengeLevels();
    ASSERT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.front(), 1001);
    EXPECT_EQ(ids.back(), 1310);
    // Together with the play list, so that a challenge level copying a normal one shows.
    std::vector<int> all = LevelChecker::ConfiguredLevels();
    all.insert(all.end(), ids.begin(), ids.end());
    auto failures = LevelChecker::CheckAll(all);
    EXPECT_TRUE(failures.empty()) << LevelChecker::Report(failures);
}

TEST_F(LevelCheckerTest, ABrokenHintFailsNamingItsLevelAndNoOther) {
    struct Case {
        const char* what;
        float drop;           // how far the hint path is moved down
        const char* reports;  // the line that names the fault
    };
    // One unit lower the hint stays on the screen, so only playing it shows the ball is lost.
    const Case cases[] = {
        // A tenth lower the checker's own stroke still wins; a person's, a little lower
        // again, does not.
        {"a tenth lower", 0.1f, "Level 7: shifted by (0.00, -0.10): the ball failed at "},
        {"a unit lower", 1, "Level 7: the ball failed at "},
        {"far below the screen", 40, "Level 7: the hint reaches off the screen at "},
    };
    const int broken = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(TempDir() / "assets");
        fs::path assets = CopyOfAssets();
        fs::path scene = assets / "Scenes" / ("Level" + std::to_string(broken) + ".json");
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(scene));
        bool mutated = false;
        std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
            if (node.is_object()) {
                if (node.contains("pathInfo")) {
                    for (auto& p : node["pathInfo"]["points"]) p[1] = p[1].get<float>() - c.drop;
                    mutated = true;
                }
                for (auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (auto& value : node) walk(value);
            }
        };
        walk(doc);
        ASSERT_TRUE(mutated);
        std::ofstream(scene) << doc.dump(1);

        PlayGameAssets(assets);
        auto failures = LevelChecker::CheckAll(LevelChecker::ConfiguredLevels());
        std::string report = LevelChecker::Report(failures);
        ASSERT_FALSE(failures.empty());
        for (auto& f : failures) EXPECT_EQ(f.levelId, broken) << f.what;
        EXPECT_NE(report.find(c.reports), std::string::npos) << report;
    }
}

// A scrolling level may reach below the screen, but its hint is drawn before the camera
// moves, so it stays inside the first view; a still level may not reach below at all.
TEST_F(LevelCheckerTest, ATallLevelScrollsButItsHintStaysInTheFirstView) {
    const int tall = 35;
    struct Case {
        const char* what;
        float hintDrop;
        int gameMode;
        const char* reports;  // empty: the level passes
    };
    const Case cases[] = {
        {"as shipped", 0, 2, ""},
        {"the hint a screen lower", 12, 2, "Level 35: the hint reaches off the screen at "},
        {"the same level held still", 0, 0, "Level 35: ZigB reaches off the screen at "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(TempDir() / "assets");
        fs::path assets = CopyOfAssets();
        fs::path scene = assets / "Scenes" / ("Level" + std::to_string(tall) + ".json");
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(scene));
        for (auto& root : doc)
            if (root.value("name", "") == "GameController") {
                root["components"][0]["gameMode"] = c.gameMode;
                for (auto& p : root["children"][0]["components"][0]["pathInfo"]["points"])
                    p[1] = p[1].get<float>() - c.hintDrop;
            }
        std::ofstream(scene) << doc.dump(1);

        PlayGameAssets(assets);
        auto failures = LevelChecker::CheckAll({tall});
        std::string report = LevelChecker::Report(failures);
        if (*c.reports)
            EXPECT_NE(report.find(c.reports), std::string::npos) << report;
        else
            EXPECT_TRUE(failures.empty()) << report;
    }
}

TEST_F(LevelCheckerTest, AScenePastTheContractIsListedWithWhatItLacks) {
    fs::path assets = CopyOfAssets();
    fs::path scene = assets / "Scenes" / "Level2.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(scene));
    // No painter, and the LevelUI template left out.
    nlohmann::json kept = nlohmann::json::array();
    for (auto& root : doc)
        if (root.value("name", "") != "Painter" && !root.contains("template")) kept.push_back(root);
    std::ofstream(scene) << kept.dump(1);
    fs::remove(assets / "Scenes" / "Level3.json");
    // Level 6 made a copy of level 5.
    fs::copy_file(assets / "Scenes" / "Level5.json", assets / "Scenes" / "Level6.json",
                  fs::copy_options::overwrite_existing);

    PlayGameAssets(assets);
    std::string report = LevelChecker::Report(LevelChecker::CheckAll({2, 3, 4, 5, 6}));
    EXPECT_NE(report.find("Level 2: no Painter with a QuillarcPainter"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Level 2: no LevelUI\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Level 3: no scene Level3"), std::string::npos) << report;
    EXPECT_NE(report.find("Level 6: the same layout as Level 5"), std::string::npos) << report;
    EXPECT_EQ(report.find("Level 4: "), std::string::npos) << report;
    EXPECT_EQ(report.find("Level 5: "), std::string::npos) << report;
}

// Every tip the configuration names reads in all eleven languages, translated rather than
// copied from English.
TEST_F(LevelCheckerTest, EveryConfiguredTipHasItsTextInEveryLanguage) {
    fs::path assets = SourceDir() / "assets";
    nlohmann::json config =
        nlohmann::json::parse(std::ifstream(assets / "Config" / "level_config.json"));
    std::set<std::string> keys;
    for (auto& level : config["levels"])
        for (const char* field : {"title_tip", "enter_level_tip", "next_level_tip"})
            if (!level.value(field, "").empty()) keys.insert(level[field].get<std::string>());
    ASSERT_GE(keys.size(), 5u);
    nlohmann::json english = nlohmann::json::parse(std::ifstream(assets / "Languages/en.json"));
    int languages = 0;
    for (auto& file : fs::directory_iterator(assets / "Languages")) {
        ++languages;
        std::string code = file.path().stem().string();
        nlohmann::json texts = nlohmann::json::parse(std::ifstream(file.path()));
        for (auto& key : keys) {
            std::string text = texts.value(key, "");
            EXPECT_FALSE(text.empty()) << code << " lacks " << key;
            if (code != "en") {
                EXPECT_NE(text, english.value(key, "")) << code << " " << key;
            }
        }
    }
    EXPECT_EQ(languages, 11);
}

// A pass rate tells the player a level is hard for its chapter, so few levels carry one: about
// one in five of a chapter, never a tutorial level nor one of a chapter's first five, and each
// a share that says hard.
TEST_F(LevelCheckerTest, OnlyLevelsHardForTheirChapterCarryAPassRate) {
    nlohmann::json config = nlohmann::json::parse(
        std::ifstream(SourceDir() / "assets" / "Config" / "level_config.json"));
    std::map<int, float> rates;
    for (auto& level : config["levels"])
        rates[level["id"].get<int>()] = level.value("pass_rate", 0.0f);
    int rated = 0, levels = 0;
    for (auto& chapter : config["chapters"]) {
        const auto& ids = chapter["levels"];
        bool tutorial = chapter.value("name", "") == "Tutorial";
        int inChapter = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            float rate = rates[ids[i].get<int>()];
            if (rate <= 0) continue;
            ++inChapter;
            EXPECT_FALSE(tutorial) << "tutorial level " << ids[i] << " has a pass rate";
            EXPECT_GE(i, 5u) << "level " << ids[i] << " is among its chapter's first five";
            EXPECT_LE(rate, 0.5f) << "level " << ids[i] << " is passed by most players";
        }
        if (!tutorial) {
            EXPECT_LE(inChapter * 4, static_cast<int>(ids.size()))
                << "chapter " << chapter["id"] << ": " << inChapter << " hard levels";
            rated += inChapter;
            levels += static_cast<int>(ids.size());
        }
    }
    EXPECT_GE(rated * 7, levels) << "hard levels are rare, not missing";
}

}  // namespace
}  // namespace bm
