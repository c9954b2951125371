#include "level/testing/level_fixture.h"

#include "data/game_record.h"
#include "data/user_strategy.h"
#include "framework/dialogs/dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "level/level_components.h"

namespace bm {

void LevelFixture::SetUp() {
    DataFixture::SetUp();
    UseAssets(SourceDir() / "tests" / "assets");
    RegisterLevelComponents();
    SceneNavigator::ResetForTests();
    Dialog::ClearAllDialogs();
}

void LevelFixture::TearDown() {
    Dialog::ClearAllDialogs();
    SceneNavigator::ResetForTests();
    DataFixture::TearDown();
}

nlohmann::json LevelFixture::Config(int linesLimit, int inkLimit, int twoStarInk,
                                    int threeStarInk) {
    auto level = [](int id, int lines, int ink, int two, int three) {
        return nlohmann::json{{"id", id},
                              {"star_config", {0, two, three}},
                              {"lines_limited", lines},
                              {"ink_limited", ink},
                              {"pass_rate", 0},
                              {"next_level_tip", ""}};
    };
    nlohmann::json levels = nlohmann::json::array();
    levels.push_back(level(kTutorialId, 0, 0, 30, 10));
    levels.push_back(level(kTutorialId + 1, 0, 0, 30, 10));
    levels.push_back(level(kLevelId, linesLimit, inkLimit, twoStarInk, threeStarInk));
    levels.push_back(level(kLevelId + 1, 0, 0, 30, 10));
    levels.push_back(level(kLevelId + 2, 0, 0, 30, 10));
    return {{"levels", levels},
            {"chapters",
             {{{"id", 1}, {"name", "Tutorial"}, {"levels", {kTutorialId, kTutorialId + 1}}},
              {{"id", 2},
               {"name", "Chapter 1"},
               {"unlock_next_condition", 0},
               {"levels", {kLevelId, kLevelId + 1, kLevelId + 2}}}}}};
}

void LevelFixture::StartData(const nlohmann::json& config) {
    GameDataStartup::Run();
    GameRecord::LoadLevelConfig(config);
}

void LevelFixture::OpenLevel(int realId) {
    ASSERT_TRUE(LoadScene(SceneNavigator::LevelSceneName(realId)));
    Steps(1);
}

void LevelFixture::Steps(int count) {
    Step(count, 0.02f);
}

void LevelFixture::StepsFor(float seconds) {
    Steps(static_cast<int>(seconds / 0.02f + 0.5f));
}

Vec2 LevelFixture::ToReference(Vec2 world) {
    // The level camera stands at the origin, 100 reference pixels to the world unit.
    return {540 + world.x * 100, 960 - world.y * 100};
}

void LevelFixture::DownAt(Vec2 world) {
    Vec2 r = ToReference(world);
    TouchDown(r.x, r.y);
}

void LevelFixture::MoveTo(Vec2 world) {
    Vec2 r = ToReference(world);
    TouchMove(r.x, r.y);
}

void LevelFixture::UpAt(Vec2 world) {
    Vec2 r = ToReference(world);
    TouchUp(r.x, r.y);
}

void LevelFixture::Stroke(std::initializer_list<Vec2> points) {
    bool first = true;
    Vec2 last;
    for (Vec2 p : points) {
        if (first)
            DownAt(p);
        else
            MoveTo(p);
        first = false;
        last = p;
        Steps(1);
    }
    UpAt(last);
    Steps(1);
}

}  // namespace bm
