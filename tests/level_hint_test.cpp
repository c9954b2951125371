// The hint on the shipped levels: paid through the registry or the bus, it reveals the hint
// groups; on the tutorial levels their paths show as dots inside a zone that swaps a crossing
// stroke for the path, on the easy levels the hint lines are drawn at once. Paid while strokes
// stand, it restarts the level and shows itself there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dialogs/dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/sound/audio_manager.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/path_placer.h"
#include "level/hint/sensitive_zone.h"
#include "level/quillarc_painter.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// The two levels pick the two ways a hint appears: 101 is used where dots and zones are expected,
// 1 where a line must be there as soon as the hint is paid.
constexpr int kTutorialLevel = 101;  // shows the hint as dots
constexpr int kEasyLevel = 1;        // display level 1: draws the hint lines itself

// Each test opens a level through Open, pays a hint by firing one of the two hint events, then
// reads the result from several independent places: tagged objects in the scene, the stored use
// count, the analytics calls and the latest sound. Most checks stand directly after the event with
// no step between, so they also pin down that the work happens inside the event call itself.
class LevelHintTest : public GameScenesFixture {
protected:
    // The audio manager is created after the base set-up and marked to outlive scene loads,
    // because the tests load a level scene afterwards and would otherwise lose the object
    // LatestSound reads. If the prefab is missing, the fatal assertion keeps the test body from
    // running.
    void SetUp() override {
        GameScenesFixture::SetUp();
        audio = Instantiate("Prefabs/AudioManager");
        ASSERT_NE(audio, nullptr);
        World::Get().DontDestroyOnLoad(audio.Get());
    }

    // Gets from a started game to a level in play. The greeting has to be dismissed first, and the
    // time scale of 1 confirms that nothing is still holding the level. The result can be null, so
    // callers assert it before use.
    GameController* Open(int realId) {
        StartGame();
        OpenLevel(realId);
        DismissLevelGreeting();
        Steps(2);
        EXPECT_EQ(Time::timeScale(), 1);
        return GameController::Instance();
    }
    static std::vector<GameObject*> Zones() {
        return GameObject::FindGameObjectsWithTag(SensitiveZone::kTag);
    }
    static std::vector<GameObject*> Lines() { return GameObject::FindGameObjectsWithTag("Line"); }
    // Gives an empty string both when there is no manager and when no clip is set. Tests that must
    // prove a new sound set latestClip to null first, since the same name would otherwise remain
    // from an earlier hint.
    std::string LatestSound() {
        auto* manager = AudioManager::Instance();
        return manager && manager->latestClip ? manager->latestClip->name() : "";
    }
    static int HintTimes() { return CPlayerPrefs::GetInt(PrefKeys::AppeventHint, 0); }
    // Filters the recorded analytics calls by their first argument. The list grows through a whole
    // test, so a test that pays several hints compares against an earlier size.
    std::vector<nlohmann::json> HintReports() {
        std::vector<nlohmann::json> out;
        for (auto& call : CallsOf("sendEvent"))
            if (call["args"][0] == "hint") out.push_back(call);
        return out;
    }
    // Gives up silently after 600 steps, which is why callers assert that outcomes is not empty
    // before they read it.
    void WaitForOutcome() {
        for (int i = 0; i < 600 && outcomes.empty(); ++i) Steps(1);
    }
    // Steps until the level scene has been loaded again.
    bool WaitForReload() {
        // The load count is taken on entry, so this must be called before the reload happens; a
        // load that is already over would not be noticed. One more step after the load lets the
        // new scene run before the caller inspects it.
        long loads = World::Get().sceneLoadCount();
        for (int i = 0; i < 300; ++i) {
            Steps(1);
            if (World::Get().sceneLoadCount() > loads) {
                Steps(1);
                return true;
            }
        }
        return false;
    }

    Weak<GameObject> audio;
};

TEST_F(LevelHintTest, OnATutorialLevelTheHintShowsDotsAndSwapsACrossingStrokeForThePath) {
    GameController* controller = Open(kTutorialLevel);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->pathPlacer.Get(), nullptr) << "the scene's placer is found by type";
    GameObject* group = controller->hintsGroup[0].Get();
    // The group must start hidden, or finding it active after the event would prove nothing.
    ASSERT_FALSE(group->activeSelf());
    EXPECT_TRUE(Zones().empty());
    EXPECT_FALSE(controller->hasShownHint());

    // This first hint goes through the registry event and the second one below through the bus, so
    // one test covers both routes.
    Reg::Get().OnHintCost.Invoke();
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(controller->LevelHintsGainSteps, 1);
    EXPECT_TRUE(controller->hasShownHint());
    EXPECT_EQ(LatestSound(), "Sound/Hint");
    EXPECT_EQ(HintTimes(), 1);
    EXPECT_EQ(UserBehaviour::Instance().GetUseHintCount(controller->currentLevel), 1);
    auto reports = HintReports();
    ASSERT_EQ(reports.size(), 1u);
    // The parameters are compared as text, which fixes the key order and the number format too:
    // the volume must read 50.0, not 50.
    EXPECT_EQ(reports[0]["args"][1], R"({"level_name":"T001_101","retry_times":0,)"
                                     R"("coin_volume":50.0})");

    // One zone, a trigger on its layer around the path, holding one dot per sample.
    auto zones = Zones();
    ASSERT_EQ(zones.size(), 1u);
    GameObject* zone = zones[0];
    EXPECT_EQ(zone->layer(), Layers::NameToLayer(SensitiveZone::kLayer));
    auto* outline = zone->GetComponent<PolygonCollider2D>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isTrigger());
    auto samples = HintPath();
    // A path with a fair number of samples keeps the dot-by-dot comparison below meaningful.
    ASSERT_GT(samples.size(), 20u);
    auto corners = outline->GetPath(0);
    ASSERT_EQ(corners.size(), 4u);
    // Corners 0 and 2 are diagonal opposites, so together they give all four sides: x from -4.4 to
    // the last sample's x, y from the last sample's y to 1.8.
    EXPECT_NEAR(corners[0].x, -4.4f, 1e-4);
    EXPECT_NEAR(corners[2].y, 1.8f, 1e-4);
    EXPECT_NEAR(corners[2].x, samples.back().x, 1e-4) << "the last sample bounds it, not the end";
    EXPECT_NEAR(corners[0].y, samples.back().y, 1e-4);
    // The counts must match before the loop, which indexes the zone's children by sample number.
    ASSERT_EQ(zone->transform().childCount(), static_cast<int>(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        Transform* dot = zone->transform().children()[i];
        EXPECT_NEAR(dot->position().x, samples[i].x, 1e-4) << i;
        EXPECT_NEAR(dot->position().y, samples[i].y, 1e-4) << i;
        EXPECT_FLOAT_EQ(dot->localScale().x, 0.1f);
        EXPECT_NE(dot->gameObject()->GetComponent<SpriteRenderer>(), nullptr);
    }

    // A second hint only counts, reports and sounds.
    AudioManager::Instance()->latestClip = nullptr;
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_USE_HINT);
    EXPECT_EQ(HintTimes(), 2);
    EXPECT_EQ(HintReports().size(), 2u);
    EXPECT_EQ(LatestSound(), "Sound/Hint");
    // This compares object pointers, so it fails if the second hint replaces the zone with an
    // identical new one.
    EXPECT_EQ(Zones(), zones);
    EXPECT_EQ(zone->transform().childCount(), static_cast<int>(samples.size()));

    // A short stroke across the path, begun inside the zone, becomes the hint path.
    Stroke({{-1, 0.5f}, {-1, 0.1f}, {-1, -0.3f}});
    Steps(1);
    EXPECT_TRUE(Zones().empty()) << "the zone is used up with its dots";
    auto lines = Lines();
    // One line in the scene means the player's own stroke did not stay beside the path. The point
    // count confirms which one is left: the stroke was given three points, the path has more than
    // twenty.
    ASSERT_EQ(lines.size(), 1u);
    auto* line = lines[0]->GetComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), static_cast<int>(samples.size()));
    EXPECT_NEAR(line->GetPosition(0).x, -4.4f, 1e-4);
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).y, samples.back().y, 1e-4);
    WaitForOutcome();
    ASSERT_FALSE(outcomes.empty());
    EXPECT_TRUE(outcomes.front()) << "the hint path wins";
    // Stars are stored by the level's order and not by its real id, so the id is converted first.
    EXPECT_EQ(GameRecord::GetLevelStar(GameRecord::GetOrderById(kTutorialLevel)), 3);
}

TEST_F(LevelHintTest, ThePlayerSeesTheDotsAlongThePath) {
    GameController* controller = Open(kTutorialLevel);
    ASSERT_NE(controller, nullptr);
    // Rendering has to be switched on before the first capture.
    ASSERT_NE(EnableRendering(), nullptr);
    auto samples = HintPath();
    // A sample from the middle of the path is used, away from both ends.
    Vec2 dot = samples[samples.size() / 2];
    Vec2 pixel = ToReference(dot);
    auto before = Capture();
    ASSERT_TRUE(before);
    // The points from ToReference are used directly as image pixels, which holds if the captured
    // image is as wide as the reference screen.
    ASSERT_EQ(before->width, 1080);
    // The same pixel is read before the hint, so the test can tell a dot from scenery that already
    // had that colour.
    Color ground = before->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));

    Reg::Get().OnHintCost.Invoke();
    Steps(1);
    auto after = Capture();
    ASSERT_TRUE(after);
    Color seen = after->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_NE(seen, ground);
    // The expected dot colour is about (0.247, 0.655, 0.961). The tolerance of 0.05 is roughly 13
    // of 255 steps per channel, which leaves room for blending and filtering.
    EXPECT_NEAR(seen.r, 0x3F / 255.f, 0.05f);
    EXPECT_NEAR(seen.g, 0xA7 / 255.f, 0.05f);
    EXPECT_NEAR(seen.b, 0xF5 / 255.f, 0.05f);
    // Halfway between two dots the level shows through.
    Vec2 gap = ToReference((samples[samples.size() / 2] + samples[samples.size() / 2 + 1]) * 0.5f);
    // Exact equality works here because nothing but the hint should change between the two
    // captures. It would fail if the dots were large enough to merge into a solid line.
    EXPECT_EQ(after->Pixel(static_cast<int>(gap.x), static_cast<int>(gap.y)),
              before->Pixel(static_cast<int>(gap.x), static_cast<int>(gap.y)));
}

TEST_F(LevelHintTest, ZonesTakeTheirTurnsInGroupOrderAndSkipAGroupWithoutAPath) {
    GameController* controller = Open(kTutorialLevel);
    ASSERT_NE(controller, nullptr);
    // Two more groups: one with nothing to show, one with a short path up high.
    GameObject* bare = GameObject::Create("Bare");
    // Both added groups are switched off to match the scene's own group, so that being active
    // later shows the hint revealed them.
    bare->SetActive(false);
    GameObject* high = GameObject::Create("High");
    high->SetActive(false);
    high->AddComponent<PathCreator>()->pathInfo.points = {
        {1, 3.5f}, {1.5f, 3.4f}, {2, 3.3f}, {2.5f, 3.2f}};
    controller->hintsGroup.push_back(bare);
    controller->hintsGroup.push_back(high);

    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_USE_HINT);
    // The steps count revealed groups, not zones: three groups are revealed but two zones are
    // created, because the bare group has no PathCreator.
    EXPECT_EQ(controller->LevelHintsGainSteps, 3);
    EXPECT_TRUE(bare->activeSelf()) << "revealed, though it gets no zone";
    auto zones = Zones();
    ASSERT_EQ(zones.size(), 2u);
    auto* first = zones[0]->GetComponent<SensitiveZone>();
    auto* second = zones[1]->GetComponent<SensitiveZone>();
    // The tag search is not relied on for order. The link between the zones decides: whichever
    // names the other as next is the first.
    if (first->next() != second) std::swap(first, second);
    ASSERT_EQ(first->next(), second);
    EXPECT_EQ(first->pathCreator(), controller->hintsGroup[0]->GetComponent<PathCreator>());
    EXPECT_EQ(second->next(), nullptr);
    EXPECT_GT(first->transform().childCount(), 0);
    EXPECT_EQ(second->transform().childCount(), 0) << "the later zone waits for its turn";

    // The stroke crosses the first path and uses up the first zone. The check straight after it
    // shows that the second zone's dots do not appear at once.
    Stroke({{-1, 0.5f}, {-1, 0.1f}, {-1, -0.3f}});
    EXPECT_EQ(second->transform().childCount(), 0);
    StepsFor(0.12f);
    // Index 2 is the high group; index 1 is the bare one, which the chain passes over.
    EXPECT_EQ(second->transform().childCount(), static_cast<int>(HintPath(2).size()))
        << "its dots follow 0.1 s after the first zone was used";
}

// Each case opens the level afresh and removes one thing before paying. The table shows how far
// the hint gets: without groups there is no sound, without a placer there is sound but no zone,
// and a one-point path still yields a zone with a single dot.
TEST_F(LevelHintTest, WhatTheSceneLacksIsSkippedAndTheUseStillCounts) {
    enum class Lack { Groups, Placer, Path };
    struct Case {
        const char* name;
        Lack lack;
        bool sound;
        size_t zones;
    } cases[] = {{"no hint groups", Lack::Groups, false, 0},
                 {"no placer", Lack::Placer, true, 0},
                 {"a path of one point", Lack::Path, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The use count is stored in the preferences and carries over from one case to the next,
        // so it is reset. The analytics calls are not reset and are compared with the size taken
        // below.
        CPlayerPrefs::SetInt(PrefKeys::AppeventHint, 0);
        GameController* controller = Open(kTutorialLevel);
        ASSERT_NE(controller, nullptr);
        // The pointer is taken before the list may be cleared, so the group can still be checked
        // when the controller no longer refers to it.
        GameObject* group = controller->hintsGroup[0].Get();
        if (c.lack == Lack::Groups) controller->hintsGroup.clear();
        if (c.lack == Lack::Placer) controller->pathPlacer.Reset();
        if (c.lack == Lack::Path) group->GetComponent<PathCreator>()->pathInfo.points = {{0, 1}};
        AudioManager::Instance()->latestClip = nullptr;
        size_t reports = HintReports().size();

        Reg::Get().OnHintCost.Invoke();
        Steps(2);
        EXPECT_EQ(HintTimes(), 1);
        EXPECT_EQ(HintReports().size(), reports + 1);
        EXPECT_EQ(LatestSound(), c.sound ? "Sound/Hint" : "");
        // Without a placer or a proper path the group is still revealed; it stays hidden only when
        // the controller has no groups.
        EXPECT_EQ(group->activeSelf(), c.lack != Lack::Groups);
        EXPECT_EQ(Zones().size(), c.zones);
        if (c.zones) {
            EXPECT_EQ(Zones()[0]->transform().childCount(), 1) << "one dot";
        }
    }
}

TEST_F(LevelHintTest, OnAnEasyLevelTheHintLineIsDrawnAndFallsWithoutAStroke) {
    GameController* controller = Open(kEasyLevel);
    ASSERT_NE(controller, nullptr);
    Rigidbody2D* ball = Ball::Instance()->MyRigidBody.Get();
    ASSERT_NE(ball, nullptr);
    // The ball must be asleep beforehand, or finding it awake after the hint would not show that
    // the hint line woke it.
    EXPECT_FALSE(ball->IsAwake());

    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_USE_HINT);
    EXPECT_TRUE(controller->hintsGroup[0]->activeSelf());
    EXPECT_EQ(LatestSound(), "Sound/Hint");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    auto samples = HintPath();
    // The line has one point per path sample, so the hint draws the whole path and not a shortened
    // form of it.
    EXPECT_EQ(lines[0]->GetComponent<LineRenderer>()->positionCount(),
              static_cast<int>(samples.size()));
    EXPECT_TRUE(ball->IsAwake()) << "the hint line wakes the world";
    Steps(1);
    EXPECT_TRUE(Zones().empty());
    // The painter does not count the hint line as a stroke. That matters because strokes on the
    // level are what make a paid hint restart it.
    EXPECT_FALSE(QuillarcPainter::Instance()->IsHasLines()) << "no stroke was drawn";
    WaitForOutcome();
    ASSERT_FALSE(outcomes.empty());
    EXPECT_TRUE(outcomes.front()) << "the drawn hint wins";
}

TEST_F(LevelHintTest, AHintPaidWhileStrokesStandRestartsTheLevelAndShowsItThere) {
    GameController* controller = Open(kEasyLevel);
    ASSERT_NE(controller, nullptr);
    // The stroke exists to put the level in the state where a hint cannot be shown in place.
    Stroke({{2, -6}, {3, -6}, {4, -6}});
    ASSERT_TRUE(QuillarcPainter::Instance()->IsHasLines());

    Reg::Get().OnHintCost.Invoke();
    EXPECT_TRUE(controller->isShowHint);
    // The controller's flag goes away with its scene, while this static one survives the load and
    // carries the paid hint into the next attempt.
    EXPECT_TRUE(SceneNavigator::mShowHint);
    EXPECT_FALSE(controller->hintsGroup[0]->activeSelf()) << "nothing shown in this attempt";
    // The use is counted and reported at payment. The checks after the reload compare with these
    // same numbers, so showing the hint later must not charge it twice.
    EXPECT_EQ(HintTimes(), 1);
    EXPECT_EQ(HintReports().size(), 1u);

    ASSERT_TRUE(WaitForReload());
    // The controller is fetched again because the earlier pointer belongs to the scene that was
    // unloaded.
    GameController* reloaded = GameController::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(SceneNavigator::mShowHint) << "the new scene takes the flag";
    EXPECT_FALSE(reloaded->isShowHint);
    EXPECT_EQ(reloaded->LevelHintsGainSteps, 0);
    EXPECT_TRUE(Lines().empty());
    // The two waits bracket the delay: 0.7 s is still too early, and 0.7 + 0.15 = 0.85 s is just
    // past 0.8 s.
    StepsFor(0.7f);
    EXPECT_EQ(reloaded->LevelHintsGainSteps, 0) << "not before 0.8 s";
    StepsFor(0.15f);
    EXPECT_EQ(reloaded->LevelHintsGainSteps, 1);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(HintTimes(), 1) << "no new count";
    EXPECT_EQ(HintReports().size(), 1u) << "no new report";
    WaitForOutcome();
    ASSERT_FALSE(outcomes.empty());
    EXPECT_TRUE(outcomes.back());
}

TEST_F(LevelHintTest, AfterTheLevelSceneIsGoneNeitherHintEventReachesIt) {
    StartGame();
    // The counts are taken after the game has started but before the level opens, so listeners
    // that belong to neither the level nor its controller do not disturb the comparison.
    size_t registry = Reg::Get().OnHintCost.listenerCount();
    size_t bus = Reg::Get().EventDispatcher.ListenerCount(EventName::EVENT_USE_HINT);
    size_t skins = Reg::Get().OnBallSpriteChanged.listenerCount();
    OpenLevel(kTutorialLevel);
    // Exactly one more listener on each event also rules out a double subscription, which would
    // count a single payment twice.
    EXPECT_EQ(Reg::Get().OnHintCost.listenerCount(), registry + 1);
    EXPECT_EQ(Reg::Get().EventDispatcher.ListenerCount(EventName::EVENT_USE_HINT), bus + 1);
    EXPECT_EQ(Reg::Get().OnBallSpriteChanged.listenerCount(), skins + 1);

    ASSERT_TRUE(LoadScene("LevelList"));
    Steps(1);
    ASSERT_EQ(GameController::Instance(), nullptr);
    EXPECT_EQ(Reg::Get().OnHintCost.listenerCount(), registry);
    EXPECT_EQ(Reg::Get().EventDispatcher.ListenerCount(EventName::EVENT_USE_HINT), bus);
    EXPECT_EQ(Reg::Get().OnBallSpriteChanged.listenerCount(), skins);
    // Both events are fired with no level present. The unchanged count and the empty report list
    // confirm what the listener numbers suggest.
    Reg::Get().OnHintCost.Invoke();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_USE_HINT);
    EXPECT_EQ(HintTimes(), 0);
    EXPECT_TRUE(HintReports().empty());
}

}  // namespace
}  // namespace bm
