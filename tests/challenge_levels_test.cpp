// The shipped drawing-challenge levels played as a player meets them, in a running challenge:
// each loses the ball without a line, and its hint wins however it is drawn, quick or slow, and
// a little off the exact path.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/navigation/scene_navigator.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

constexpr float kStep = 0.02f;
constexpr float kWinWithin = 15;
constexpr float kIntroSeconds = 3.2f;

class ChallengeLevelsTest : public GameScenesFixture {
protected:
    // Enters the level at this place of the challenge, with full tries.
    void Enter(int challengeId, int order) {
        ChallengeInfos& c = *ChallengeInfos::Instance();
        c.StartChallenge(challengeId);
        c.currentLevelOrder = order;
        c.currentLevelId = c.currentChallenge->GetLevelId(order);
        GameRecord::SetRemainingCount(challengeId, GameRecord::MaxRemainingCount);
        // The eraser's one-time guide holds play; it has a test of its own.
        CPlayerPrefs::SetShowEraserGuide(eraserGuideSeen_);
        Dialog::ClearAllDialogs();
        ASSERT_TRUE(SceneNavigator::GotoChallenge(false));
        Steps(2);
        ASSERT_NE(GameController::Instance(), nullptr);
        // The chapter banner and the start interstitial are not what is checked here.
        while (Dialog::TryCloseDialog()) Steps(1);
        // The player draws once the ball has come in and the star has gone into the portal.
        StepsFor(kIntroSeconds);
        outcomes.clear();
    }

    // Steps until the attempt is decided; where the ball was last.
    std::string RunToOutcome() {
        Vec3 last{};
        for (int i = 0; i < kWinWithin / kStep && outcomes.empty(); ++i) {
            if (Ball* b = Ball::Instance()) last = b->transform().position();
            Steps(1);
        }
        std::ostringstream at;
        at << "(" << last.x << ", " << last.y << ")";
        if (outcomes.empty()) return "no outcome; the ball waits at " + at.str();
        return outcomes.front() ? "won" : "lost at " + at.str();
    }

    // The hint drawn as one stroke that lasts this long, moved by offset.
    void DrawHint(float seconds, Vec2 offset) {
        std::vector<Vec2> path = HintPath();
        ASSERT_GE(path.size(), 2u);
        std::vector<float> along{0};
        for (size_t i = 1; i < path.size(); ++i) {
            Vec2 d{path[i].x - path[i - 1].x, path[i].y - path[i - 1].y};
            along.push_back(along.back() + std::sqrt(d.x * d.x + d.y * d.y));
        }
        auto at = [&](float distance) {
            size_t i = 1;
            while (i + 1 < path.size() && along[i] < distance) ++i;
            float span = along[i] - along[i - 1];
            float t = span > 0 ? (distance - along[i - 1]) / span : 1;
            t = std::fmin(std::fmax(t, 0), 1);
            return Vec2{path[i - 1].x + (path[i].x - path[i - 1].x) * t + offset.x,
                        path[i - 1].y + (path[i].y - path[i - 1].y) * t + offset.y};
        };
        int steps = static_cast<int>(seconds / kStep);
        DownAt(at(0));
        Steps(1);
        for (int k = 1; k <= steps; ++k) {
            MoveTo(at(along.back() * static_cast<float>(k) / static_cast<float>(steps)));
            Steps(1);
        }
        UpAt(at(along.back()));
        Steps(1);
    }

    bool eraserGuideSeen_ = true;
};

TEST_F(ChallengeLevelsTest, EveryDrawingChallengeLevelIsLostAloneAndWonByItsHintDrawnAnyWay) {
    StartGame();
    const ChallengeInfos* catalogue = ChallengeInfos::Instance();
    ASSERT_NE(catalogue, nullptr);
    struct Way {
        float seconds;
        Vec2 offset;
    };
    const Way ways[] = {{0.5f, {0, 0}},       {1.2f, {0, 0}},        {0.8f, {0.1f, 0}},
                        {0.8f, {-0.1f, 0}},   {0.8f, {0, 0.1f}},     {0.8f, {0, -0.1f}},
                        {1.2f, {0.1f, 0.1f}}, {0.5f, {-0.1f, -0.1f}}};
    int checked = 0;
    for (const ChallengeConfig& c : catalogue->Challenges()) {
        if (c.id == 5) continue;  // the arcade run has no drawn solution
        for (int order = 1; order <= c.GetLevelCount(); ++order) {
            int id = c.GetLevelId(order);
            if (!World::Get().SceneExists(SceneNavigator::LevelSceneName(id))) continue;
            ++checked;
            Enter(c.id, order);
            Tap({0, -6});
            EXPECT_NE(RunToOutcome(), "won") << "Level " << id << " without a line";
            for (const Way& way : ways) {
                Enter(c.id, order);
                DrawHint(way.seconds, way.offset);
                EXPECT_EQ(RunToOutcome(), "won")
                    << "Level " << id << ", the hint drawn in " << way.seconds << " s, moved by ("
                    << way.offset.x << ", " << way.offset.y << ")";
            }
        }
    }
    EXPECT_GT(checked, 0) << "no challenge level ships";
}

TEST_F(ChallengeLevelsTest, TheScrollingLevelShowsTheEraserGuideOnceAndItsFreeEraserPlaysOn) {
    StartGame();
    constexpr int kGravity = 4;
    const ChallengeConfig* gravity = nullptr;
    for (const ChallengeConfig& c : ChallengeInfos::Instance()->Challenges())
        if (c.id == kGravity) gravity = &c;
    ASSERT_NE(gravity, nullptr);
    int order = 0;
    for (int k = 1; k <= gravity->GetLevelCount(); ++k)
        if (gravity->GetLevelId(k) == 1310) order = k;
    ASSERT_GT(order, 0);
    eraserGuideSeen_ = false;
    Enter(kGravity, order);
    GameController* level = GameController::Instance();
    ASSERT_TRUE(GameController::IsUnlimitedMapMode(level->gameMode)) << "the level scrolls";
    GameObject* eraser = GameObject::Find("LevelUI/NavBar/EraserButton");
    ASSERT_NE(eraser, nullptr);
    EXPECT_TRUE(eraser->activeInHierarchy());
    GameObject* mask = GameObject::Find("LevelUI")->FindChild("NavBar/EraserGuideMaskImage");
    ASSERT_NE(mask, nullptr);
    const float coins = GameRecord::CoinsVolume();
    DrawHint(0.8f, {0, 0});
    for (int i = 0; i < 600 && Time::timeScale() > 0; ++i) Steps(1);
    ASSERT_EQ(Time::timeScale(), 0) << "the guide holds play";
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(CPlayerPrefs::EverShowEraserGuide());
    EXPECT_FALSE(GameObject::FindGameObjectsWithTag("Line").empty());
    eraser->GetComponent<Button>()->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), coins) << "the first erasing is free";
    EXPECT_EQ(RunToOutcome(), "won") << "the line had done its work";
}

}  // namespace
}  // namespace bm
