// The test levels played as a drawing challenge: a fail costs a try and reloads the level (at
// its reborn point when it scrolls) or, with no try left, opens the revive dialog; a win moves
// to the next level, and a chapter's last level first shows the spin wheel and then announces
// the next chapter; the banner of scrolling levels outside challenges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenge/arcade_mode_dialog_context.h"
#include "challenge/challenge_clear_dialog_context.h"
#include "data/cache_util.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/save_records.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/component_registry.h"
#include "engine/ui/button.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hud/heart_progress.h"
#include "level/testing/level_fixture.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "rewards/spin_reward_dialog_context.h"

namespace bm {
namespace {

// Dialogs of later work that remember what they were opened with, and when.
template <class Context>
struct Recording : TypedDialog<Context> {
    // One opening: a copy of the context, the game time in seconds, comparable with gameOverAt_,
    // and the scene active at that moment.
    struct Shown {
        Context context;
        double at;
        std::string scene;
    };
    // Each Context type gets its own list. Being static, it outlives dialogs, scenes and tests, so
    // SetUp clears it, and so do tests that need a fresh count.
    static inline std::vector<Shown> shown;
    // Reads dialogContext, so the context must be set before Show runs. The entry is made before
    // the base class shows anything.
    void Show() override {
        shown.push_back({*this->dialogContext, Time::time(), World::Get().activeSceneName()});
        TypedDialog<Context>::Show();
    }
};
using RecordingChallengeClearDialog = Recording<ChallengeClearDialogContext>;
using RecordingArcadeModeDialog = Recording<ArcadeModeDialogContext>;
// The wheel holds game time while it is open, as the real one does.
struct RecordingSpinRewardDialog : Recording<SpinRewardDialogContext> {
    // Records first and then stops the clock; nothing here starts it again, so the test or
    // TearDown has to.
    void Show() override {
        Recording::Show();
        Time::SetTimeScale(0);
    }
};

// Shared by the test config, the try counts and the expected contexts, which must all name the
// same challenge.
constexpr int kChallengeId = 4;

// Plays challenge levels in a fixed order of calls: StartChallengeData supplies the catalogue,
// EnterAt loads a level with a number of tries, PlayUntilGameOver decides the attempt, and
// RunUntilAfterGameOver steps to moments just before and after a delayed reaction. The trace sink
// links the last two by noting when the attempt ended.
class ChallengeLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ComponentRegistry::Register<RecordingChallengeClearDialog>("RecordingChallengeClearDialog");
        ComponentRegistry::Register<RecordingArcadeModeDialog>("RecordingArcadeModeDialog");
        ComponentRegistry::Register<RecordingSpinRewardDialog>("RecordingSpinRewardDialog");
        RecordingChallengeClearDialog::shown.clear();
        RecordingArcadeModeDialog::shown.clear();
        RecordingSpinRewardDialog::shown.clear();
        // Fail counts and consumed ink add up in this singleton, so a fresh value keeps earlier
        // tests out of the expected counts.
        UserBehaviour::Instance() = UserBehaviour{};
        Reg::Get().isShowNewChallenge = false;
        // The sink keeps only the first game over after gameOverAt_ was last set negative; later
        // ones cannot move the reference time. Its bool payload is true for a win.
        AppEventDispatcher::SetTraceSink(
            [this](const std::string& type, const std::string&, const nlohmann::json& payload) {
                if (type == EventName::EVENT_GAME_OVER && gameOverAt_ < 0) {
                    gameOverAt_ = Time::time();
                    outcome_ = payload.get<bool>();
                }
            });
    }
    void TearDown() override {
        // The recording wheel leaves the time scale at 0. Restoring it here also covers a test
        // that stops at a failed assertion while the wheel is open.
        Time::SetTimeScale(1);
        LevelFixture::TearDown();
    }

    // Level 901 wins when the world wakes, 902 fails, 903 fails and scrolls vertically; two
    // levels per chapter.
    void StartChallengeData(std::vector<int> levels) {
        // With two levels per chapter, a list of four gives orders 1 and 2 to the first chapter
        // and 3 and 4 to the second. The same level id may appear more than once, so a position is
        // told by its order and not by its id.
        nlohmann::json config = Config(1);
        config["challenge_config"] = {{{"order", 1},
                                       {"id", kChallengeId},
                                       {"name", "Test"},
                                       {"name_prefix", "T"},
                                       {"level_count_per_chapter", 2},
                                       {"levels", levels},
                                       {"max_revive_count_per_chapter", 1}}};
        StartData(config);
    }
    // Starts the challenge at the given order (1-based) with this many tries.
    void EnterAt(int order, int tries = 3) {
        ChallengeInfos& c = *ChallengeInfos::Instance();
        c.StartChallenge(kChallengeId);
        // A chapter resumes at its first level; the tests start anywhere in it.
        c.currentLevelOrder = order;
        // Order and id have to be changed together: the id picks the scene that is opened, while
        // the order gives the place in the chapter.
        c.currentLevelId = c.currentChallenge->GetLevelId(order);
        ASSERT_TRUE(SceneNavigator::GotoChallenge(false));
        // Set after the move is requested but before the steps that load the scene, so the level
        // starts with this number of tries.
        GameRecord::SetRemainingCount(kChallengeId, tries);
        Steps(2);  // the load between frames, then the scene's start
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_EQ(World::Get().activeSceneName(), SceneNavigator::LevelSceneName(c.currentLevelId));
    }
    // Wakes the world with a tap in the open and steps until the attempt is decided.
    bool PlayUntilGameOver() {
        // A negative time arms the sink again, so a second attempt in the same test is timed on
        // its own. If nothing is decided within 400 steps, the result is false instead of an
        // endless wait.
        gameOverAt_ = -1;
        Tap({2, -2});
        for (int i = 0; i < 400 && gameOverAt_ < 0; ++i) Steps(1);
        return gameOverAt_ >= 0;
    }
    // Steps until this many game seconds have passed since "game_over"; a frozen clock ends the
    // wait after as many steps.
    void RunUntilAfterGameOver(double seconds) {
        // The small tolerance keeps rounding in the summed frame times from costing an extra step.
        for (int i = 0; i < 500 && Time::time() < gameOverAt_ + seconds - 1e-6; ++i) Steps(1);
    }
    static int Tries() { return GameRecord::GetRemainingCount(kChallengeId); }

    // Game time of the decision in seconds, negative while the attempt is undecided; outcome_ has
    // a meaning only once this is zero or more.
    double gameOverAt_ = -1;
    bool outcome_ = false;
};

TEST_F(ChallengeLevelTest, AChallengeLevelRecordsTheFirstOpeningAndPreloadsItsTwoVideos) {
    // The desktop side remembers the opening, as the phone does.
    StartAndroidSide(android::Mode::Desktop);
    // EnterAt loads a new scene each time, so the bridge is kept across loads to receive the
    // requests of both starts.
    GameObject* bridge = GameObject::Create("AndroidAdBridge");
    bridge->AddComponent<AndroidAdBridge>();
    World::Get().DontDestroyOnLoad(bridge);
    StartChallengeData({901, 902});
    // Counts every request for this view id since the log began, which is why the expected numbers
    // go from 1 to 2 on the second start.
    auto loads = [this](int viewId) {
        int n = 0;
        for (auto& call : CallsOf("loadAd"))
            if (call["args"][0] == viewId) ++n;
        return n;
    };
    const int revive = AppHintRewardAd::ChallengeContinue2().ViewId();
    const int reward = AppHintRewardAd::ChallengeReward().ViewId();
    EnterAt(1);
    EXPECT_EQ(CallsOf("recordOpenChallenge").size(), 1u);
    EXPECT_EQ(loads(revive), 1);
    EXPECT_EQ(loads(reward), 1);
    // Once opened, the record is not made again; the videos are asked for at every start.
    EnterAt(2);
    EXPECT_EQ(CallsOf("recordOpenChallenge").size(), 1u);
    EXPECT_EQ(loads(revive), 2);
    EXPECT_EQ(loads(reward), 2);
}

TEST_F(ChallengeLevelTest, AFailCostsATryAndReloadsTheLevelASecondLater) {
    StartChallengeData({901, 902, 901, 902});
    EnterAt(2);
    // The reloaded scene has the same name as the old one, so the reload is recognised by this
    // handle going empty when the old controller is destroyed.
    Weak<GameController> before = GameController::Instance();
    // Looked up anew on each call because a fail changes the row and a reload replaces it; null
    // stands for a missing or hidden row.
    auto hearts = [] {
        GameObject* row = GameObject::Find("LevelUI/NavBar/HeartProgress");
        return row && row->activeInHierarchy() ? row->GetComponent<HeartProgress>() : nullptr;
    };
    ASSERT_NE(hearts(), nullptr) << "a challenge shows its row of lives";
    EXPECT_EQ(hearts()->Count(), 3);
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_FALSE(outcome_);
    EXPECT_EQ(Tries(), 2);
    ASSERT_NE(hearts(), nullptr);
    EXPECT_EQ(hearts()->Count(), 2) << "the lost life shows at once";
    ASSERT_EQ(hearts()->hearts.size(), 3u);
    // The row keeps all three heart objects. Going from 3 lives to 2 breaks the one at index 2,
    // and index 1 stays whole.
    EXPECT_TRUE(hearts()->hearts[2]->IsBreaking());
    EXPECT_FALSE(hearts()->hearts[1]->IsBreaking());
    EXPECT_TRUE(before->_isFreeze);
    EXPECT_FALSE(GameObject::Find("Painter")) << "no strokes once the attempt is decided";
    const UserBehaviour& behaviour = UserBehaviour::Instance();
    EXPECT_EQ(behaviour.curChallengeId, kChallengeId);
    EXPECT_EQ(behaviour.curChapterId, 1);
    EXPECT_EQ(behaviour.challengeFailCount, 1);

    // The pair 0.98 and 1.06 encloses the 1 s delay with a little room for the frame length.
    RunUntilAfterGameOver(0.98);
    EXPECT_TRUE(before) << "the reload waits 1 s";
    RunUntilAfterGameOver(1.06);
    EXPECT_FALSE(before);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(World::Get().activeSceneName(), "Level902");
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, -1) << "a fixed level has no reborn point";
    EXPECT_TRUE(RecordingChallengeClearDialog::shown.empty());

    // A second fail in the reloaded level shows that the tries carried over the reload: 3, then 2,
    // then 1.
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_EQ(Tries(), 1);
    EXPECT_EQ(UserBehaviour::Instance().challengeFailCount, 2) << "the same chapter counts on";
}

TEST_F(ChallengeLevelTest, AFailOnTheLastTryOpensTheReviveDialogInsteadOfAReload) {
    StartChallengeData({901, 902, 901, 902});
    // One try is left, so this fail takes the count to 0 and the dialog replaces the reload.
    EnterAt(2, 1);
    Weak<GameController> before = GameController::Instance();
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_EQ(Tries(), 0);
    RunUntilAfterGameOver(0.98);
    EXPECT_TRUE(RecordingChallengeClearDialog::shown.empty());
    RunUntilAfterGameOver(1.5);
    ASSERT_EQ(RecordingChallengeClearDialog::shown.size(), 1u);
    EXPECT_EQ(RecordingChallengeClearDialog::shown[0].context.ChallengeId, kChallengeId);
    // The time was recorded inside Show, so it can be compared directly with the decision; 0.03 s
    // allows for the frame grid.
    EXPECT_NEAR(RecordingChallengeClearDialog::shown[0].at, gameOverAt_ + 1, 0.03);
    EXPECT_TRUE(before) << "the level stays for the dialog";
}

TEST_F(ChallengeLevelTest, ARestartSpendsATryAndReloadsOrOpensTheReviveDialog) {
    enum class Way { RestartEvent, RestartButton };
    struct Case {
        Way way;
        int tries;
        bool reload;
    };
    // What is left after the spending decides the way: 3 tries become 2 and reload, 1 becomes 0
    // and opens the dialog. Starting from 0 the count stays at 0 and the dialog opens as well.
    const Case cases[] = {{Way::RestartEvent, 3, true},
                          {Way::RestartEvent, 1, false},
                          {Way::RestartButton, 2, true},
                          {Way::RestartButton, 1, false},
                          {Way::RestartEvent, 0, false}};
    StartChallengeData({903, 902, 901, 902});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "button " << (c.way == Way::RestartButton) << " tries " << c.tries);
        // Recordings and open dialogs of the previous case would otherwise count towards this one.
        RecordingChallengeClearDialog::shown.clear();
        Dialog::ClearAllDialogs();
        EnterAt(1, c.tries);
        GameController& controller = *GameController::Instance();
        Weak<GameController> before = &controller;
        // A known amount of ink on the abandoned attempt, so that its share of the running total
        // can be recognised.
        controller.inkUsed = 7;
        int retriesBefore = GameRecord::ChallengeRetryCount;
        int inkBefore = UserBehaviour::Instance().currentConsumedInk;
        if (c.way == Way::RestartEvent)
            Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
        else
            controller.OnRestartClicked();
        // These checks come before any step because the reload happens between frames: the
        // controller reference still holds here, but after the steps only the weak handle may be
        // asked.
        EXPECT_EQ(Tries(), std::max(c.tries - 1, 0));
        EXPECT_EQ(UserBehaviour::Instance().currentConsumedInk, inkBefore + 7)
            << "the abandoned attempt is counted with its ink";
        EXPECT_EQ(controller.lastChallengeRebornIndex, 1) << "the ball waits between P1 and P2";
        Steps(2);
        // An empty handle means the old level is gone, which must be so exactly in the cases that
        // reload.
        EXPECT_EQ(!before, c.reload);
        EXPECT_EQ(RecordingChallengeClearDialog::shown.size(), c.reload ? 0u : 1u);
        if (c.reload) {
            EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, 1);
            EXPECT_EQ(GameRecord::ChallengeRetryCount, retriesBefore + 1);
            // The reloaded level puts the ball at the reborn point.
            GameController& reloaded = *GameController::Instance();
            EXPECT_EQ(reloaded.lastChallengeRebornIndex, 1);
            Vec3 ball = Ball::Instance()->transform().position();
            EXPECT_NEAR(ball.x, 0, 1e-4);
            EXPECT_NEAR(ball.y, 4, 1e-4);
        }
    }
}

TEST_F(ChallengeLevelTest, TheBackButtonOpensTheReviveDialogInAChallengeOnly) {
    StartChallengeData({901, 902, 901, 902});
    EnterAt(1);
    GameController::Instance()->OnBackClicked();
    // No step lies between the press and this check, so the dialog has to open within the call
    // itself.
    ASSERT_EQ(RecordingChallengeClearDialog::shown.size(), 1u);
    EXPECT_EQ(RecordingChallengeClearDialog::shown[0].context.ChallengeId, kChallengeId);
    EXPECT_EQ(Tries(), 3) << "leaving costs no try";
}

TEST_F(ChallengeLevelTest, AWinInsideAChapterStoresThePassAndOpensTheNextLevel) {
    StartChallengeData({901, 902, 901, 902});
    EnterAt(1);
    // Normal progress is read before the attempt, so the test can show that a challenge win leaves
    // it alone.
    int starsBefore = GameRecord::GetLevelStar(1);
    int passedBefore = GameRecord::MaxPassedLevel();
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_TRUE(outcome_);
    ChallengeInfos& c = *ChallengeInfos::Instance();
    // The catalogue already points at level 902 here, while the scene stays on 901 until the delay
    // has passed.
    EXPECT_EQ(c.currentLevelOrder, 2) << "the catalogue moves on at once";
    EXPECT_EQ(c.currentLevelId, 902);
    // Loaded through the progress file's name and not taken from the live catalogue, to show that
    // the pass was really stored.
    auto stored = CacheUtil<ChallengeProgress>::Load(ChallengeInfos::progressFileName);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetCurrentPassedLevel(kChallengeId), 1);
    EXPECT_EQ(stored->GetMaxPassedLevel(kChallengeId), 1);
    EXPECT_EQ(GameRecord::GetLevelStar(1), starsBefore) << "challenges keep no stars";
    EXPECT_EQ(GameRecord::MaxPassedLevel(), passedBefore) << "nor pass normal levels";

    auto realTime = CallsOf("sendRealTimeEvents");
    ASSERT_FALSE(realTime.empty());
    // The level name starts with the configured prefix "T" and ends with the level id 901.
    EXPECT_EQ(realTime.back()["args"],
              nlohmann::json({"level_finish", "T001_901", "0@0@1@0@0@50@0@0"}));
    auto finish = CallsOf("sendEvent");
    ASSERT_FALSE(finish.empty());
    EXPECT_EQ(finish.back()["args"][0], "lf");
    // This argument is compared as text, so the order of the keys and the form 50.0 count too.
    EXPECT_EQ(finish.back()["args"][1],
              R"({"ink_used":0,"level_name":"T001_901","retry_times":1,"coin_volume":50.0})");

    RunUntilAfterGameOver(0.98);
    EXPECT_EQ(World::Get().activeSceneName(), "Level901");
    RunUntilAfterGameOver(1.06);
    EXPECT_EQ(World::Get().activeSceneName(), "Level902");
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, -1);
    EXPECT_FALSE(Reg::Get().isShowNewChallenge);
    EXPECT_TRUE(RecordingSpinRewardDialog::shown.empty());
    // Half a second is longer than the 0.2 s after which a banner opens, so an empty list means
    // that none was scheduled.
    StepsFor(0.5f);
    EXPECT_TRUE(RecordingArcadeModeDialog::shown.empty()) << "no banner inside a chapter";
}

TEST_F(ChallengeLevelTest, AChaptersLastLevelShowsTheSpinWheelThenAnnouncesTheNextChapter) {
    // The winning level 901 stands at order 2, the end of the first chapter, so a single win
    // completes the chapter.
    StartChallengeData({902, 901, 902, 901});
    EnterAt(2);
    GameController& controller = *GameController::Instance();
    Weak<GameObject> reward = controller.challengeFloatRewardContainer;
    ASSERT_TRUE(reward) << "the chapter's last level holds the float reward";
    // Either gift may be chosen, so the test accepts both and then requires the picture that
    // belongs to the one in use.
    EXPECT_TRUE(controller.mCurGiftType == GiftType::SpinReward ||
                controller.mCurGiftType == GiftType::SpinReward_Box);
    Vec3 star = GameObject::Find("Level/Target")->transform().position();
    EXPECT_NEAR(reward->transform().position().x, star.x, 1e-4);
    EXPECT_NEAR(reward->transform().position().y, star.y, 1e-4);
    EXPECT_EQ(controller.challengeFloatRewardImage->sprite,
              controller.mCurGiftType == GiftType::SpinReward ? "Images/ic_float_reward_spin"
                                                              : "Images/ic_float_reward_chest");

    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_TRUE(outcome_);
    EXPECT_FALSE(reward->activeSelf()) << "the reward goes into the wheel";
    EXPECT_EQ(ChallengeInfos::Instance()->currentLevelOrder, 3)
        << "the pass is stored at once, so quitting at the wheel keeps it";
    EXPECT_EQ(ChallengeInfos::Instance()->GetMaxPassedLevel(kChallengeId), 2);
    // Together with the next wait this encloses the wheel's delay of 0.5 s.
    RunUntilAfterGameOver(0.48);
    EXPECT_TRUE(RecordingSpinRewardDialog::shown.empty());
    RunUntilAfterGameOver(0.54);
    ASSERT_EQ(RecordingSpinRewardDialog::shown.size(), 1u);
    const SpinRewardDialogContext& wheel = RecordingSpinRewardDialog::shown[0].context;
    EXPECT_EQ(wheel.ViewId, 19);
    EXPECT_EQ(wheel.LogTag, "continue");
    EXPECT_FALSE(wheel.IsGuideSpin);
    EXPECT_TRUE(wheel.DisableSpinToBall);
    EXPECT_FALSE(wheel.DisableSpinAgain);
    EXPECT_TRUE(wheel.PopupWithAnimation);

    // The recording wheel has set the time scale to 0, so five seconds' worth of steps must not
    // bring the next level any closer.
    StepsFor(5);
    EXPECT_EQ(World::Get().activeSceneName(), "Level901") << "time stands while the wheel shows";
    Dialog::ClearAllDialogs();
    // The recording wheel does not start the clock again, so the test does it by hand once the
    // dialog is gone.
    Time::SetTimeScale(1);
    // 1.46 s and then 0.1 s more enclose a wait of 1.5 s. With the 0.5 s before the wheel that
    // makes 2 s of game time, as long as a chapter's end without the wheel takes.
    StepsFor(1.46f);
    EXPECT_EQ(World::Get().activeSceneName(), "Level901") << "only the way on waits";
    StepsFor(0.1f);
    // Still 3: moving on after the wheel must not store the same pass a second time.
    EXPECT_EQ(ChallengeInfos::Instance()->currentLevelOrder, 3);
    EXPECT_EQ(World::Get().activeSceneName(), "Level902");
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 0);

    ASSERT_TRUE(RecordingArcadeModeDialog::shown.empty());
    EXPECT_FALSE(Reg::Get().isShowNewChallenge) << "cleared when the banner is scheduled";
    // Long enough for the 0.2 s banner delay. The scene kept with the recording then proves that
    // the banner opened in the new level and not in the old one.
    StepsFor(0.3f);
    ASSERT_EQ(RecordingArcadeModeDialog::shown.size(), 1u);
    EXPECT_EQ(RecordingArcadeModeDialog::shown[0].context.Type, ArcadeModeType::Challenge);
    EXPECT_EQ(RecordingArcadeModeDialog::shown[0].scene, "Level902");
    EXPECT_FALSE(GameController::Instance()->challengeFloatRewardContainer)
        << "a chapter's first level has no float reward";
}

TEST_F(ChallengeLevelTest, WinningTheLastLevelWrapsTheChallengeAndLeavesForTheList) {
    // Two levels make a single chapter, so winning order 2 finishes the whole challenge and the
    // order wraps to 1.
    StartChallengeData({902, 901});
    EnterAt(2);
    // Without its float reward the chapter ends without the wheel, on time.
    Destroy(GameController::Instance()->challengeFloatRewardContainer.Get());
    // The step lets the destruction take effect before play; the logs are then cleared so that a
    // later match can only come from this win.
    Steps(1);
    ClearLogs();
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_EQ(ChallengeInfos::Instance()->currentLevelOrder, 1) << "the pass is stored at once";
    EXPECT_TRUE(ChallengeInfos::Instance()->IsPassAllChallengeLevel());
    // The 2 s wait is enclosed by 1.98 and 2.04.
    RunUntilAfterGameOver(1.98);
    EXPECT_FALSE(Logged("ChallengeList")) << "the way back to the list waits 2 s";
    RunUntilAfterGameOver(2.04);
    EXPECT_TRUE(RecordingSpinRewardDialog::shown.empty());
    EXPECT_EQ(CallsOf("setPassAllChallengeLevel").size(), 1u);
    // The test assets have no challenge list: the move is logged and the player stays.
    EXPECT_TRUE(Logged("ChallengeList"));
    EXPECT_FALSE(Reg::Get().isShowNewChallenge);
}

TEST_F(ChallengeLevelTest, TheRebornPointFollowsTheScrollDirection) {
    struct Case {
        GameMode mode;
        std::vector<Vec3> points;
        Vec3 ball;
        int index;
    };
    // The points are listed in the direction of travel, falling y for one list and rising x for
    // the other, because the index counts points already passed.
    const std::vector<Vec3> down{{0, 10, 0}, {0, 5, 0}, {0, 0, 0}};
    const std::vector<Vec3> right{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    // The result is the last point the ball has passed, or -1 before the first. Going down past
    // 10, 5 and 0, a ball at y 6 has passed only the first and gives 0, while y -1 gives 2. Going
    // right, x 6 has passed 0 and 5 and gives 1. A fixed level gives -1 even with points in its
    // list.
    const Case cases[] = {
        {GameMode::Continuous, down, {0, 4, 0}, 1},
        {GameMode::Continuous, down, {0, 12, 0}, -1},
        {GameMode::Continuous, down, {0, -3, 9}, 2},
        {GameMode::ContinuousVertical, down, {0, 6, 0}, 0},
        {GameMode::ContinuousVertical, down, {0, -1, 0}, 2},
        {GameMode::ContinuousVertical, down, {0, 11, 0}, -1},
        {GameMode::ContinuousHorizontal, right, {6, 0, 0}, 1},
        {GameMode::ContinuousHorizontal, right, {-1, 0, 0}, -1},
        {GameMode::Normal, down, {0, 4, 0}, -1},
    };
    StartChallengeData({901, 902});
    EnterAt(1);
    GameController& controller = *GameController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " ball "
                                        << c.ball.x << "," << c.ball.y);
        // Mode, points and ball are set straight on the running level, so one scene serves every
        // case.
        controller.gameMode = c.mode;
        controller.ChallengeRebornPointGroup.clear();
        for (Vec3 p : c.points) {
            GameObject* marker = GameObject::Create("Marker");
            marker->transform().SetPosition(p);
            controller.ChallengeRebornPointGroup.push_back(marker);
        }
        Ball::Instance()->transform().SetPosition(c.ball);
        // No point has index 7, so a call that left the old value in place would fail the check
        // below.
        controller.lastChallengeRebornIndex = 7;
        controller.GetNearestRebornPoint();
        EXPECT_EQ(controller.lastChallengeRebornIndex, c.index);
    }
    // A gap in the list ends the walk; no list leaves the index alone.
    controller.gameMode = GameMode::ContinuousVertical;
    // The list still holds the last case's points at 10, 5 and 0. A ball at y -1 has passed all
    // three and would give 2, but with the middle one missing the walk stops at index 0.
    controller.ChallengeRebornPointGroup[1].Reset();
    Ball::Instance()->transform().SetPosition({0, -1, 0});
    controller.GetNearestRebornPoint();
    EXPECT_EQ(controller.lastChallengeRebornIndex, 0);
    controller.ChallengeRebornPointGroup.clear();
    controller.lastChallengeRebornIndex = 7;
    controller.GetNearestRebornPoint();
    EXPECT_EQ(controller.lastChallengeRebornIndex, 7);
}

TEST_F(ChallengeLevelTest, AScrollingLevelOutsideChallengesOpensTheArcadeBanner) {
    StartData(Config(1));
    OpenLevel(903);
    EXPECT_TRUE(RecordingArcadeModeDialog::shown.empty());
    // Taken once the level is open, so the 0.2 s below are counted from there.
    double start = Time::time();
    StepsFor(0.3f);
    ASSERT_EQ(RecordingArcadeModeDialog::shown.size(), 1u);
    EXPECT_EQ(RecordingArcadeModeDialog::shown[0].context.Type, ArcadeModeType::Boss);
    EXPECT_NEAR(RecordingArcadeModeDialog::shown[0].at, start + 0.2, 0.03);
    // Level 903 does have reborn points, as the restart test shows, yet outside a challenge the
    // index stays at -1.
    EXPECT_EQ(GameController::Instance()->lastChallengeRebornIndex, -1);

    // The list outlives the level, so the first banner has to be removed before the fixed level is
    // checked.
    RecordingArcadeModeDialog::shown.clear();
    OpenLevel(kLevelId);
    StepsFor(0.5f);
    EXPECT_TRUE(RecordingArcadeModeDialog::shown.empty()) << "a fixed level has no banner";
}

}  // namespace
}  // namespace bm
