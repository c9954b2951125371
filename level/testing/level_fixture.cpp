/*
 * Sets up a small game for level tests: components registered, dialogs cleared, a made-up level
 * config and a clock driven by hand. A test can call StartData with Config or TutorialConfig, then
 * OpenLevel, then play by touches given in world units. Strokes and taps let a step pass after
 * each touch, so the game meets them one frame at a time. HintPath supplies points from the
 * level's own hint.
 */
#include "level/testing/level_fixture.h"

#include <gtest/gtest.h>

#include "challenge/arcade/arcade_components.h"
#include "challenge/challenge_components.h"
#include "data/game_record.h"
#include "framework/dialogs/dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/sensitive_zone.h"
#include "level/level_components.h"
#include "rewards/rewards_components.h"
#include "screens/screens_components.h"

namespace bm {
namespace {

nlohmann::json LevelEntry(int id, const LevelSpec& e = {}) {
    return {{"id", id},
            {"star_config", {0, e.twoStarInk, e.threeStarInk}},
            {"lines_limited", e.lines},
            {"ink_limited", e.ink},
            {"pass_rate", 0},
            {"next_level_tip", e.nextTip}};
}

nlohmann::json Chapter(int id, const char* name, const std::vector<int>& levels) {
    return {{"id", id}, {"name", name}, {"unlock_next_condition", 0}, {"levels", levels}};
}

}  // namespace

nlohmann::json LevelFixture::Config(int displayLevel, const LevelSpec& entry) {
    std::vector<int> chapter;
    // Fillers put kLevelId at the wanted place: displayLevel 3 gives {801, 802, kLevelId, kLevelId
    // + 1}. The fillers have no entry under levels.
    for (int i = 1; i < displayLevel; ++i) chapter.push_back(800 + i);
    chapter.push_back(kLevelId);
    chapter.push_back(kLevelId + 1);
    return {
        {"levels", {LevelEntry(kLevelId, entry), LevelEntry(kLevelId + 1)}},
        {"chapters",
         {Chapter(1, "Tutorial", {951, 952, 953, 954, 955}), Chapter(2, "Chapter 1", chapter)}}};
}

nlohmann::json LevelFixture::TutorialConfig(int place, const LevelSpec& entry) {
    std::vector<int> tutorial{951, 952, 953, 954, 955};
    // place counts from 1 and must lie in 1 to 5, or the index leaves the vector.
    tutorial[static_cast<size_t>(place - 1)] = kLevelId;
    std::vector<int> chapter{961, 962};
    // The next level follows directly; after place 5 the tutorial is full, so it opens the chapter
    // instead.
    if (place < 5)
        tutorial[static_cast<size_t>(place)] = kLevelId + 1;
    else
        chapter.insert(chapter.begin(), kLevelId + 1);
    return {{"levels", {LevelEntry(kLevelId, entry), LevelEntry(kLevelId + 1)}},
            {"chapters", {Chapter(1, "Tutorial", tutorial), Chapter(2, "Chapter 1", chapter)}}};
}

void LevelFixture::SetUp() {
    DataFixture::SetUp();
    UseAssets(SourceDir() / "tests" / "assets");
    RegisterLevelComponents();
    RegisterScreensComponents();
    RegisterRewardsComponents();
    RegisterChallengeComponents();
    RegisterArcadeComponents();
    SceneNavigator::ResetForTests();
    Dialog::ClearAllDialogs();
}

void LevelFixture::TearDown() {
    Dialog::ClearAllDialogs();
    SceneNavigator::ResetForTests();
    DataFixture::TearDown();
}

void LevelFixture::StartData(const nlohmann::json& config) {
    GameDataStartup::Run();
    GameRecord::LoadLevelConfig(config);
}

void LevelFixture::OpenLevel(int realId) {
    // A failed ASSERT leaves only this method; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(LoadScene(SceneNavigator::LevelSceneName(realId)));
    Steps(1);
}

void LevelFixture::Steps(int count) {
    Step(count, 0.02f);
}

void LevelFixture::StepsFor(float seconds) {
    // The added half rounds to the nearest step, since the cast cuts off: 0.12 s gives 6 steps
    // even if the division lands just under 6.
    Steps(static_cast<int>(seconds / 0.02f + 0.5f));
}

Vec2 LevelFixture::ToReference(Vec2 world) {
    // 100 units to one world unit, origin at (540, 960), y turned to point down: (1, 2) becomes
    // (640, 760).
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
    Stroke(std::vector<Vec2>(points));
}

void LevelFixture::Stroke(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    DownAt(points.front());
    Steps(1);
    for (size_t i = 1; i < points.size(); ++i) {
        MoveTo(points[i]);
        Steps(1);
    }
    // With a single point the stroke is a press and release in one place.
    UpAt(points.back());
    Steps(1);
}

std::vector<Vec2> LevelFixture::HintPath(size_t group) {
    GameController* controller = GameController::Instance();
    if (!controller || controller->hintsGroup.size() <= group) {
        // Marks the test failed but returns normally, as ASSERT can't be used in a method that
        // returns a value.
        ADD_FAILURE() << "the level has no hint group " << group;
        return {};
    }
    GameObject* hint = controller->hintsGroup[group].Get();
    auto* path = hint ? hint->GetComponent<PathCreator>() : nullptr;
    if (!path) {
        ADD_FAILURE() << "hint group " << group << " has no path";
        return {};
    }
    return path->pathInfo.CalculateEvenlySpacedPoints(SensitiveZone::kPathSpacing,
                                                      SensitiveZone::kPathResolution);
}

void LevelFixture::DrawHintPath() {
    std::vector<Vec2> points = HintPath();
    ASSERT_GE(points.size(), 2u) << "a hint path to draw";
    Stroke(points);
}
void LevelFixture::Tap(Vec2 world) {
    DownAt(world);
    Steps(1);
    UpAt(world);
    Steps(1);
}

}  // namespace bm
