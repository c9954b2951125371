// Challenge mode on the shipped scenes, pressed as a player would: the challenge list with its
// cells and the start of a challenge, the revive dialog when the tries run out (free once, then
// for a video, or "no" back to the chapter's start), the chapter banner on real time, and the
// guide and chapter-complete dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenge/arcade_mode_dialog.h"
#include "challenge/challenge_cell.h"
#include "challenge/challenge_clear_dialog.h"
#include "challenge/challenge_continue_dialog.h"
#include "challenge/challenge_list_controller.h"
#include "challenge/challenge_small_dialogs.h"
#include "challenge/infinite_challenge_clear_dialog.h"
#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/objects/portal.h"
#include "rewards/shop_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Tries() reads this challenge's count and no other, so the arcade test, which plays for challenge
// 5, asks GameRecord directly.
constexpr int kBridgeBuilder = 1;
// The list's cells, top first, in reference pixels.
constexpr float kCellX = 540;
float CellY(int index) {
    // The first cell is tapped at 390 and the rest follow 300 apart, so index 2 gives 390 + 600 =
    // 990.
    return 390 + 300 * static_cast<float>(index);
}
// The revive dialog's buttons.
constexpr float kRevive[] = {540, 1280};
constexpr float kNo[] = {540, 1490};

// The close event takes a plain function, which cannot capture a local, so the count lives at
// namespace scope. The test that uses it has to zero it before adding the listener.
int guideCloses = 0;
void CountGuideClose() {
    ++guideCloses;
}

// The helpers share the fixture's outcomes list with the running level. LoseTheBall and
// DrawTheHintToTheEnd clear it before they act, then step until the level adds an entry, so an
// earlier attempt's result cannot be taken for the new one.
class ChallengeScreensTest : public GameScenesFixture {
protected:
    void TearDown() override {
        // Some tests switch the shared LanguageManager to German or Russian. Without this reset
        // the English texts expected by other tests would depend on which test ran before.
        LanguageManager::ResetForTests();
        GameScenesFixture::TearDown();
    }
    static std::string Scene() { return World::Get().activeSceneName(); }
    static std::vector<ChallengeCell*> Cells() {
        std::vector<ChallengeCell*> cells;
        // Outside the list scene the content object is not found and the result is empty, which is
        // why callers check the size before they index.
        if (GameObject* content = GameObject::Find("Canvas/Scroll View/Viewport/Content"))
            cells = content->GetComponentsInChildren<ChallengeCell>(true);
        return cells;
    }
    void OpenList() {
        // A failed ASSERT leaves this helper only, not the test that called it, so the tests still
        // guard what they read afterwards.
        ASSERT_TRUE(SceneNavigator::GotoChanllengeList(true, false));
        Steps(2);
        ASSERT_EQ(Scene(), "ChallengeList");
    }
    // The level of the challenge at this place, with this many tries.
    void Enter(int challengeId, int order, int tries) {
        ChallengeInfos& c = *ChallengeInfos::Instance();
        // This has to come first: the level id below is looked up through currentChallenge. The
        // order and id are then overwritten, so the level entered does not depend on the saved
        // progress.
        c.StartChallenge(challengeId);
        c.currentLevelOrder = order;
        c.currentLevelId = c.currentChallenge->GetLevelId(order);
        ASSERT_TRUE(SceneNavigator::GotoChallenge(false));
        // The tries are written after the navigation call and before the two steps, so the level's
        // first frames already run with this count.
        GameRecord::SetRemainingCount(challengeId, tries);
        Steps(2);
        ASSERT_NE(GameController::Instance(), nullptr);
    }
    static int Tries() { return GameRecord::GetRemainingCount(kBridgeBuilder); }
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        // The last entry is the topmost dialog. Null means that the top is not a D, which also
        // happens when a D lies covered by another dialog or when nothing is open.
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }
    // A tap in the open wakes the world; the ball is lost and a second later the level decides.
    void LoseTheBall() {
        outcomes.clear();
        TapPixel(540, 1700);
        // The cap keeps a ball that never gets lost from hanging the test; at 0.02 s a step, 800
        // steps are 16 s of play.
        for (int i = 0; i < 800 && outcomes.empty(); ++i) Steps(1);
        // The braces make a list with one element, false, so a win, a timeout with no outcome and
        // a second outcome all fail here.
        ASSERT_EQ(outcomes, std::vector<bool>{false});
        // The extra 0.1 s carries the test past the one-second delay, so callers can check tries
        // and dialogs at once.
        StepsFor(1.1f);
    }
    void Press(const float (&at)[2]) { TapPixel(at[0], at[1]); }
    // The texts a player reads on a button.
    static std::vector<std::string> TextsOn(GameObject* button) {
        std::vector<std::string> out;
        // Passing false leaves out texts on inactive objects. That is how the free revive reads as
        // "Revive" alone while its video line is switched off.
        for (Text* t : button->GetComponentsInChildren<Text>(false))
            if (!t->text.empty()) out.push_back(t->text);
        return out;
    }
    // The Bridge Builder level at this place, greeted and left alone: its portal.
    GameObject* EnterAtPortal(int order) {
        // Full tries are given, then dialogs are closed one per step until none will close, so the
        // intro is watched with nothing on top. Callers check the returned portal for null.
        Enter(kBridgeBuilder, order, 3);
        while (Dialog::TryCloseDialog()) Steps(1);
        return GameObject::Find("Level/Portal");
    }
    // The level's own solution drawn, then play until the attempt ends.
    std::vector<bool> DrawTheHintToTheEnd() {
        outcomes.clear();
        DrawHintPath();
        for (int i = 0; i < 800 && outcomes.empty(); ++i) Steps(1);
        // After a timeout this is empty, so comparing it with a list holding one true also catches
        // a ball that never arrives. Unlike LoseTheBall it does not wait for what the level does
        // next.
        return outcomes;
    }
    std::vector<std::vector<std::string>> Reports(const char* method = "sendEvents") {
        std::vector<std::vector<std::string>> out;
        for (auto& call : CallsOf(method))
            out.push_back(call["args"].get<std::vector<std::string>>());
        return out;
    }
    bool Reported(const std::vector<std::string>& event, const char* method = "sendEvents") {
        // One exact match of all the strings is enough; order and repeats are not checked. The
        // last string matters: {"continue", "yes", "1"} is the free revive and {"continue", "yes",
        // "0"} the one paid with a video.
        for (auto& r : Reports(method))
            if (r == event) return true;
        return false;
    }
};

TEST_F(ChallengeScreensTest, NamesAreInUpperCaseInEveryScript) {
    StartGame();
    LanguageManager::Instance().SelectLang("de");
    OpenList();
    std::vector<ChallengeCell*> cells = Cells();
    ASSERT_FALSE(cells.empty());
    // The Ü lies outside ASCII, as does every letter of the Russian name below, so a conversion
    // that handles only A to Z would fail both checks.
    EXPECT_EQ(cells[0]->nameText->text, "BRÜCKENBAUER");
    LanguageManager::Instance().SelectLang("ru");
    // The list is opened again so that its cells are filled in the new language, and they are
    // fetched anew because the old pointers belong to the previous visit.
    OpenList();
    cells = Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->nameText->text, "СТРОИТЕЛЬ МОСТОВ");
}

TEST_F(ChallengeScreensTest, TheListShowsEachPlayableChallengeWithItsProgressAndStartsIt) {
    StartGame();
    ChallengeInfos& c = *ChallengeInfos::Instance();
    // A chapter has five levels. Five passed puts Bridge Builder at level 6, chapter 2 of 2; ten
    // passed finishes Ink Saver, which still reads 2/2; four passed leaves One Line at level 5,
    // chapter 1. Gravity gets no progress and reads 1/2.
    c.RestoreMaxPassedLevel(kBridgeBuilder, 5);
    c.RestoreMaxPassedLevel(2, 10);
    c.RestoreMaxPassedLevel(3, 4);
    GameRecord::UpdateMaxScore(5, 17);
    OpenList();
    std::vector<ChallengeCell*> cells = Cells();
    // This must stop the test on a mismatch, since the loop below runs over the cells and indexes
    // the five expected rows with the same number.
    ASSERT_EQ(cells.size(), 5u);
    struct Expected {
        const char* name;
        const char* progress;
        bool finished;
        const char* icon;
    };
    const Expected expected[] = {
        {"BRIDGE BUILDER", "Challenge 2/2", false, "Images/bridge_builder"},
        {"INK SAVER", "Challenge 2/2", true, "Images/ink_saver"},
        {"ONE LINE", "Challenge 1/2", false, "Images/one_line"},
        {"GRAVITY", "Challenge 1/2", false, "Images/gravity"},
        {"ARCADE", "Best score: 17", false, "Images/arcade"},
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(cells[i]->nameText->text, expected[i].name);
        EXPECT_EQ(cells[i]->progressText->text, expected[i].progress);
        EXPECT_EQ(cells[i]->clearMark->activeSelf(), expected[i].finished);
        // The two marks exclude each other, so both are checked: a cell showing both or neither
        // would fail.
        EXPECT_EQ(cells[i]->playMark->activeSelf(), !expected[i].finished);
        EXPECT_EQ(cells[i]->challengeIcon->sprite, expected[i].icon);
    }
    EXPECT_EQ(cells[1]->itemBg->sprite, "Images/Challenge/ic_ink_saver_item_bg");
    EXPECT_TRUE(GameObject::Find("Canvas/Scroll View/Viewport/Content/ChallengeComingSoon"));

    // A tap on Bridge Builder resumes it at its second chapter, with full tries.
    GameRecord::SetRemainingCount(kBridgeBuilder, 1);
    TapPixel(kCellX, CellY(0));
    StepsFor(1.5f);
    // Level ids of this challenge are 1000 plus the order, so five passed levels resume at order
    // 6, Level1006.
    EXPECT_EQ(Scene(), "Level1006");
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
    // The count was set to 1 before the tap, so a start that kept the old tries would show here.
    EXPECT_EQ(Tries(), 3);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LastChallengeId, 0), kBridgeBuilder);
    EXPECT_TRUE(Reported({"challenge_click", "1", ""}));
    ASSERT_NE(GameController::Instance(), nullptr);
    GameObject* title = GameObject::Find("LevelUI/NavBar/ChallengeTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->activeSelf());
    EXPECT_EQ(title->GetComponent<Text>()->text, "Bridge Builder 2/2");
}

TEST_F(ChallengeScreensTest, TheArcadeCellShowsTheBestScoreWhenItsRunShips) {
    StartGame();
    GameRecord::UpdateMaxScore(5, 42);
    const ChallengeConfig* arcade = ChallengeInfos::Instance()->GetChallengeConfig(5);
    ASSERT_NE(arcade, nullptr);
    // Starting from true proves that ProgressText writes the flag itself; a variable left
    // untouched would fail the check below.
    bool finished = true;
    EXPECT_EQ(ChallengeListController::ProgressText(*arcade, finished), "Best score: 42");
    EXPECT_FALSE(finished);
    EXPECT_TRUE(ChallengeListController::IsPlayable(*arcade));
}

TEST_F(ChallengeScreensTest, TheVisitsCountUpToTheThirdAndNoFurther) {
    StartGame();
    // With nothing stored the badge reads as 1, so the first visit makes it 2, the second 3, and
    // the third leaves it at 3.
    for (int expected : {2, 3, 3}) {
        OpenList();
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ChallengeNewBadge, 1), expected);
        // Going home between the rounds makes each OpenList a visit of its own.
        ASSERT_TRUE(SceneNavigator::GoHome());
        StepsFor(1);
    }
}

TEST_F(ChallengeScreensTest, LosingTheLastTryOffersAFreeReviveOnceThenAVideoThenNo) {
    StartGame();
    // Two tries let one test see both branches: the first loss goes from 2 to 1 and reloads, the
    // second from 1 to 0 and brings the dialog.
    Enter(kBridgeBuilder, 2, 2);
    // With a try left the level just reloads, one heart less.
    LoseTheBall();
    EXPECT_EQ(Tries(), 1);
    EXPECT_EQ(Top<ChallengeClearDialog>(), nullptr);
    StepsFor(1);
    ASSERT_EQ(Scene(), "Level1002");

    // The last try: the revive dialog, free the first time.
    LoseTheBall();
    EXPECT_EQ(Tries(), 0);
    auto* revive = Top<ChallengeClearDialog>();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->IsShowReviveFirstTime());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::GuideChallengeReviveFirstTime, 1), 0)
        << "the free revive is used up as soon as it is offered";
    EXPECT_FALSE(revive->watchVideoTxt->gameObject()->activeSelf());
    EXPECT_FALSE(revive->videoImage->activeSelf());
    EXPECT_EQ(TextsOn(revive->watchVideoBtn->gameObject()), std::vector<std::string>{"Revive"})
        << "the free revive's button still says what it does";
    EXPECT_TRUE(revive->watchVideoBtn->interactable);
    EXPECT_EQ(revive->leftChanceText->text, "1");
    StepsFor(1.1f);
    EXPECT_TRUE(revive->reviveGuideMask->activeSelf());
    Input::KeyDown(Key::Back);
    // The key press is handled during a step, so the check for the same dialog must come after
    // one.
    Steps(1);
    EXPECT_EQ(Top<ChallengeClearDialog>(), revive) << "the back key cannot close it";
    EXPECT_TRUE(Reported({"continue", "show_dialog", ""}));
    EXPECT_TRUE(Reported({"ch_fail_count", "1_1", "2"}));

    Press(kRevive);
    EXPECT_TRUE(Reported({"continue", "yes", "1"}));
    // The sum is 0 + 2 - 1 = 1.
    EXPECT_EQ(Tries(), 1) << "two tries added, one spent on the restart";
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 1);
    StepsFor(1);
    ASSERT_EQ(Scene(), "Level1002");
    EXPECT_EQ(Top<ChallengeClearDialog>(), nullptr);

    // The next time the revive costs a video; one that closes without a reward spends nothing.
    LoseTheBall();
    revive = Top<ChallengeClearDialog>();
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(revive->IsShowReviveFirstTime());
    // The video's life is played out by sending its events by hand. Loaded enables the button;
    // closed with no rewarded event before it must leave the tries and the continue count alone
    // and disable the button.
    auto& bus = Reg::Get().EventDispatcher;
    bus.DispatchEvent(EventName::CHALLENGE_CONTINUE2_VIDEO_LOADED);
    EXPECT_TRUE(revive->watchVideoBtn->interactable);
    EXPECT_TRUE(revive->videoImage->activeSelf());
    // The parentheses around the expected list keep the comma in its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(TextsOn(revive->watchVideoBtn->gameObject()),
              (std::vector<std::string>{"Revive", "Watch a video"}));
    Press(kRevive);
    EXPECT_TRUE(Reported({"continue", "yes", "0"}));
    bus.DispatchEvent(EventName::CHALLENGE_CONTINUE2_VIDEO_CLOSED);
    EXPECT_FALSE(revive->watchVideoBtn->interactable) << "no second video is offered";
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 1);
    EXPECT_EQ(Tries(), 0);
    Steps(1);
    EXPECT_EQ(Top<ChallengeClearDialog>(), revive);

    // "No" starts the chapter again with full tries.
    Press(kNo);
    StepsFor(1.5f);
    // The lost level was order 2, so a plain reload would show Level1002; landing on Level1001
    // proves the return to the chapter's first level.
    EXPECT_EQ(Scene(), "Level1001");
    EXPECT_EQ(Tries(), 3);
    EXPECT_TRUE(Reported({"continue", "no", ""}));
}

TEST_F(ChallengeScreensTest, ARewardedVideoRevivesWithOneTryLeftAfterTheRestart) {
    StartGame();
    // Marking the free revive as used brings up the video form at the first loss.
    CPlayerPrefs::SetInt(PrefKeys::GuideChallengeReviveFirstTime, 0);
    Enter(kBridgeBuilder, 3, 1);
    LoseTheBall();
    auto* revive = Top<ChallengeClearDialog>();
    ASSERT_NE(revive, nullptr);
    auto& bus = Reg::Get().EventDispatcher;
    int revived = 0;
    struct Counter {
        int* count;
        void On(const AppEvent<>&) { ++*count; }
    };
    // The bus is handed the address of this object, so it is static, while its pointer is aimed at
    // this run's local count before listening starts. The listener has to be removed while that
    // local still exists.
    static Counter counter;
    counter.count = &revived;
    bus.AddEventListener(EventName::EVENT_CHALLENGE_REVIVE, &counter, &Counter::On);
    bus.DispatchEvent(EventName::CHALLENGE_CONTINUE2_VIDEO_LOADED);
    Press(kRevive);
    // The free revive counts at the press; here the press only starts the video.
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 0) << "counted only once rewarded";
    EXPECT_TRUE(Reported({"continue", "click_video_btn", ""}, "sendRealTimeEvents"));
    // Rewarded has to come before closed, because closed alone gives nothing. The revive must be
    // announced once for the pair, not once for each event.
    bus.DispatchEventWith(EventName::CHALLENGE_CONTINUE2_VIDEO_REWARDED, std::string("19"));
    bus.DispatchEvent(EventName::CHALLENGE_CONTINUE2_VIDEO_CLOSED);
    EXPECT_EQ(revived, 1) << "a video revive is announced";
    bus.RemoveEventListener(EventName::EVENT_CHALLENGE_REVIVE, &counter, &Counter::On);
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 1);
    EXPECT_EQ(Tries(), 1);
    EXPECT_TRUE(Reported({"continue", "use_video", "B003_1003"}, "sendRealTimeEvents"));
    StepsFor(1);
    EXPECT_EQ(Scene(), "Level1003");
    EXPECT_EQ(Top<ChallengeClearDialog>(), nullptr);
}

TEST_F(ChallengeScreensTest, TheContinueOfferTakesCoinsOrWaitsForTheShopThenGivesWay) {
    StartGame();
    Enter(kBridgeBuilder, 2, 0);
    // The price shows from both sides: 150 coins are too few and open the shop, while 200 further
    // down are spent to exactly 0.
    GameRecord::SetCoinsVolume(150);
    auto* offer = dynamic_cast<ChallengeContinueDialog*>(DialogUtil::ShowDialogWithContext(
        "ChallengeContinueDialog", ChallengeClearDialogContext(kBridgeBuilder)));
    ASSERT_NE(offer, nullptr);
    Steps(1);
    EXPECT_FALSE(offer->Closable());
    StepsFor(2);
    // One step and 2 s have gone from the 8 s, leaving about 5.98 at a 0.02 s step, well inside
    // the tolerance.
    EXPECT_NEAR(offer->CountDownTime(), 6, 0.1);
    // Short of coins: the shop opens and the countdown waits, then starts again from 8 s.
    offer->OnUseCoinButtonClicked();
    Steps(1);
    EXPECT_TRUE(offer->IsCountdownHeld());
    auto entries = Dialog::StackEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(dynamic_cast<ShopDialog*>(entries.back()), nullptr);
    // The shop is not closed through its own button: its closing event alone must release the
    // countdown. ClearAllDialogs further down removes whatever is left on the stack.
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOP_DIALOG_CLOSED);
    EXPECT_FALSE(offer->IsCountdownHeld());
    EXPECT_EQ(offer->CountDownTime(), ChallengeContinueDialog::MaxCountDownTime);

    // With the coins it pays and the level restarts on the revived tries.
    GameRecord::SetCoinsVolume(200);
    // The offer itself must not add tries: 2 become 1 through the restart, whereas a further
    // revive would give 2 + 2 - 1 = 3.
    GameRecord::SetRemainingCount(kBridgeBuilder, 2);
    offer->OnUseCoinButtonClicked();
    EXPECT_EQ(GameRecord::CoinsVolume(), 0);
    EXPECT_EQ(Tries(), 1);
    EXPECT_EQ(ChallengeInfos::Instance()->continueCount, 1);
    Dialog::ClearAllDialogs();
    StepsFor(1.5f);
    ASSERT_EQ(Scene(), "Level1002");

    // Left alone, the countdown ends in the revive dialog.
    offer = dynamic_cast<ChallengeContinueDialog*>(DialogUtil::ShowDialogWithContext(
        "ChallengeContinueDialog", ChallengeClearDialogContext(kBridgeBuilder)));
    ASSERT_NE(offer, nullptr);
    // The offer is a new one because the old was cleared; 8.2 s is its full 8 s and a small
    // margin.
    StepsFor(8.2f);
    EXPECT_NE(Top<ChallengeClearDialog>(), nullptr);
}

TEST_F(ChallengeScreensTest, TheArcadeGameOverOffersAReviveAndItsNoEndsTheRun) {
    StartGame();
    // The dialog is shown over a Bridge Builder level. Its context carries the arcade's id 5, so
    // scores and tries are set and read for 5.
    Enter(kBridgeBuilder, 1, 0);
    int revives = 0;
    struct Counter {
        int* count;
        void On(const AppEvent<>&) { ++*count; }
    };
    auto& bus = Reg::Get().EventDispatcher;
    static Counter counter;
    counter.count = &revives;
    bus.AddEventListener(EventName::EVENT_CHALLENGE_REVIVE, &counter, &Counter::On);

    // The first game over of the installation: the revive is free and the "no" waits.
    GameRecord::ResetScore();
    GameRecord::AddScore(25);
    // A stored best of 20 under a score of 25 makes this a new record, so the dialog shows 25 in
    // both places. The 20 also lets the end of the test prove that "no" is what stores 25.
    GameRecord::UpdateMaxScore(5, 20);
    auto* over = dynamic_cast<InfiniteChallengeClearDialog*>(DialogUtil::ShowDialogWithContext(
        "InfiniteChallengeClearDialog", InfiniteChallengeClearDialogContext(5, 25, 20)));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->scoreTxt->text, "25");
    EXPECT_EQ(over->highScoreTxt->text, "25");
    EXPECT_EQ(over->highScoreLabel->localizedKey, "capital_new_record");
    EXPECT_FALSE(over->noBtn->gameObject()->activeSelf());
    EXPECT_TRUE(over->IsShowReviveFirstTime());
    StepsFor(4.1f);
    EXPECT_TRUE(over->noBtn->gameObject()->activeSelf()) << "after four seconds";
    over->OnNoButtonClicked();
    EXPECT_EQ(Top<InfiniteChallengeClearDialog>(), over) << "not while the revive is free";
    GameRecord::SetRemainingCount(5, 0);
    over->OnVideoButtonClick();
    EXPECT_EQ(revives, 1);
    // The count was set to 0 just above, so this is again two tries added and one spent.
    EXPECT_EQ(GameRecord::GetRemainingCount(5), 1);
    EXPECT_TRUE(Reported({"continue", "yes", "1"}));
    Steps(1);

    // Later: no beats the best, which "no" stores, zeroing the score.
    over = dynamic_cast<InfiniteChallengeClearDialog*>(DialogUtil::ShowDialogWithContext(
        "InfiniteChallengeClearDialog", InfiniteChallengeClearDialogContext(5, 25, 20)));
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->IsShowReviveFirstTime());
    // With the free revive gone, "no" acts at once. It refills the tries to 3 and must not
    // announce a revive, so that count stays at 1.
    over->OnNoButtonClicked();
    EXPECT_EQ(GameRecord::GetMaxScore(5), 25);
    EXPECT_EQ(GameRecord::GetCurScore(), 0);
    EXPECT_EQ(GameRecord::GetRemainingCount(5), 3);
    EXPECT_EQ(revives, 1);
    bus.RemoveEventListener(EventName::EVENT_CHALLENGE_REVIVE, &counter, &Counter::On);
}

TEST_F(ChallengeScreensTest, TheFirstChallengeShowsItsPlaceInTheChapterAndCaughtCoinsRise) {
    StartGame();
    // Order 8 is the third level of the second chapter, 8 - 5 = 3, so three marks are lit, the
    // fourth is not, and the fifth, drawn as a star, is not either.
    Enter(kBridgeBuilder, 8, 3);
    GameController& controller = *GameController::Instance();
    GameObject* bar = GameObject::Find("LevelUI/NavBar");
    ASSERT_NE(bar, nullptr);
    controller.SetupChallengeProgress(&bar->transform());
    GameObject* dots = bar->FindChild("ChallengeProgress");
    ASSERT_TRUE(dots->activeSelf());
    const char* on = "Images/ic_challenge_progress_circle_on";
    const char* off = "Images/ic_challenge_progress_circle_off";
    std::vector<std::string> sprites;
    for (int i = 1; i <= 5; ++i)
        sprites.push_back(
            dots->FindChild("Level" + std::to_string(i))->GetComponent<UiImage>()->sprite);
    EXPECT_EQ(sprites,
              (std::vector<std::string>{on, on, on, off, "Images/ic_challenge_progress_star_off"}));

    // A bare object is enough as the caught coin. The rising text is then looked for among all the
    // texts under the level's UI, since its name and place are not fixed here.
    GameObject* coin = GameObject::Create("Coin");
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_CATCH_COIN, coin);
    Steps(1);
    bool risen = false;
    for (Text* text : controller.levelUI->GetComponentsInChildren<Text>(true))
        risen = risen || text->text == "+5";
    EXPECT_TRUE(risen);
}

// The portal intro of a level inside a chapter: the star comes in beside the portal, the ball
// drops in out of a portal of its own, the star goes into the level's portal, and then the
// player's line takes the ball into it.
TEST_F(ChallengeScreensTest, TheBallComesInThroughAPortalAndTheDrawnHintEndsInTheLevelsPortal) {
    StartGame();
    GameObject* portal = EnterAtPortal(2);
    ASSERT_NE(portal, nullptr);
    GameController& controller = *GameController::Instance();
    const Vec3 at = portal->transform().position();
    // This is a reference and follows the ball as it moves, while the rest position below is a
    // copy taken before the drop. Every later height is measured against that copy.
    Transform& ball = Ball::Instance()->transform();
    const Vec3 rest = ball.localPosition();
    EXPECT_EQ(ball.localScale(), (Vec3{0, 0, 1})) << "the ball waits unseen";
    GameObject* star = GameObject::Find("Level/Target");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(controller.targetStar.Get(), star);
    EXPECT_EQ(star->tag(), "Finish");
    EXPECT_NEAR(star->transform().position().x, at.x - 2, 1e-4f);
    EXPECT_NEAR(star->transform().position().y, at.y, 1e-4f);
    EXPECT_TRUE(GameObject::Find("LevelUI/NavBar/ChallengeProgress")->activeSelf());

    // The waits add up to marks on one timeline: 0.7 s, 2.2 s and 3.2 s after the dialogs were
    // closed. Changing one wait shifts all the checks after it.
    StepsFor(0.7f);
    GameObject* entry = GameObject::Find("Level/Portal(Clone)");
    ASSERT_NE(entry, nullptr) << "a portal opens above the ball's place";
    EXPECT_TRUE(entry->activeSelf());
    EXPECT_TRUE(entry->GetComponent<Portal>()->jump) << "it lets the ball through";
    EXPECT_NEAR(entry->transform().position().y, rest.y + 1.2f, 1e-3f);
    // The ball has just come out of a portal 1.2 above its place, so it must still be more than
    // 1.0 above it.
    EXPECT_GT(ball.localPosition().y, rest.y + 1.0f);

    StepsFor(1.5f);  // 2.2 s: the ball has landed at its place, full size
    EXPECT_EQ(ball.localScale(), (Vec3{1, 1, 1}));
    EXPECT_NEAR(ball.localPosition().y, rest.y, 1e-3f);
    EXPECT_NEAR(ball.localPosition().x, rest.x, 1e-3f);
    EXPECT_FALSE(entry->activeSelf());

    StepsFor(1.0f);  // 3.2 s: the star has trembled and flown into the portal
    EXPECT_EQ(GameObject::Find("Level/Target"), nullptr);
    EXPECT_EQ(portal->transform().position(), at);

    EXPECT_EQ(DrawTheHintToTheEnd(), std::vector<bool>{true});
    EXPECT_TRUE(portal->GetComponent<Portal>()->jump) << "the level ended in its portal";
}

// A chapter's last level ends at the star: it stands where the portal was, the portal is gone
// out of play, and the chapter's float reward hangs at the star.
TEST_F(ChallengeScreensTest, AChaptersLastLevelKeepsTheStarWhereThePortalWas) {
    StartGame();
    // Order 5 closes the first chapter, so the star is the goal here and not the portal.
    GameObject* portal = EnterAtPortal(5);
    ASSERT_NE(portal, nullptr);
    GameController& controller = *GameController::Instance();
    GameObject* star = GameObject::Find("Level/Target");
    ASSERT_NE(star, nullptr);
    // The portal is moved far away and not destroyed, so the pointer can still be read after the
    // win.
    EXPECT_GT(portal->transform().position().x, 1000) << "out of play";
    GameObject* reward = controller.challengeFloatRewardContainer.Get();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->transform().position(), star->transform().position());
    const Vec3 at = star->transform().position();

    // In a level inside a chapter the star has vanished into the portal by this time, so here it
    // must still be the same object, at its place and full size.
    StepsFor(3.2f);
    ASSERT_EQ(GameObject::Find("Level/Target"), star) << "the star stays the goal";
    EXPECT_NEAR(star->transform().position().x, at.x, 1e-4f);
    EXPECT_EQ(star->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(Ball::Instance()->transform().localScale(), (Vec3{1, 1, 1}));

    EXPECT_EQ(DrawTheHintToTheEnd(), std::vector<bool>{true});
    // A win through the portal leaves this flag true, as the test above shows; false means that
    // the star ended the level.
    EXPECT_FALSE(portal->GetComponent<Portal>()->jump);
}

TEST_F(ChallengeScreensTest, TheChapterBannerRunsOnRealTimeAndGivesTimeBack) {
    StartGame();
    LanguageManager::Instance().SelectLang("de");
    // The request for the banner has to be in place before the level is entered. Order 6 opens the
    // second chapter, hence the 2 in the title.
    Reg::Get().isShowNewChallenge = true;
    Enter(kBridgeBuilder, 6, 3);
    for (int i = 0; i < 30 && !Top<ArcadeModeDialog>(); ++i) Steps(1);
    // Read in the step where the banner is first seen. It must be the unscaled clock, because the
    // banner holds the time scale at 0.
    double shown = Time::unscaledTime();
    auto* banner = Top<ArcadeModeDialog>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->title->text, "Herausforderung 2");
    EXPECT_EQ(banner->image->sprite, "Images/bridge_builder")
        << "the picture is the challenge's own in every language";
    EXPECT_EQ(banner->bgImage->sprite, "Images/new_chapter_mode_bg");
    EXPECT_EQ(Time::timeScale(), 0);
    while (Top<ArcadeModeDialog>() && Time::unscaledTime() < shown + 3) Steps(1);
    EXPECT_EQ(Top<ArcadeModeDialog>(), nullptr);
    // Both ends are seen only at whole steps, so the measured time can be a step or so off; 0.05 s
    // leaves room for that.
    EXPECT_NEAR(Time::unscaledTime() - shown, ArcadeModeDialog::kShownSeconds, 0.05);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ChallengeScreensTest, TheGuideLeadsToTheListAndItsCloseButtonTellsTheResultPage) {
    StartGame();
    GameRecord::SetMaxPassedLevel(10);
    GameRecord::SetCurrentLevel(11);
    guideCloses = 0;
    Reg::Get().OnChallengeGuideDialogClose.AddListener(&CountGuideClose);
    int& closes = guideCloses;
    auto* guide =
        dynamic_cast<ChallengeGuideDialog*>(DialogUtil::ShowDialog("ChallengeGuideDialog"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    // The close button must both tell the listener and give time back; the back key further down
    // closes the dialog without raising the count.
    guide->OnCloseClicked();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    Steps(1);

    guide = dynamic_cast<ChallengeGuideDialog*>(DialogUtil::ShowDialog("ChallengeGuideDialog"));
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Dialog::TryCloseDialog());
    EXPECT_EQ(closes, 1) << "the back key closes it without a word";
    Steps(1);

    guide = dynamic_cast<ChallengeGuideDialog*>(DialogUtil::ShowDialog("ChallengeGuideDialog"));
    ASSERT_NE(guide, nullptr);
    guide->OnOKButtonClick();
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "ChallengeList");
    // The progress store answers for the normal levels outside challenge mode only.
    SceneNavigator::mIsChallenge = false;
    // The current level was set to 11, so the OK button has also moved the normal game on by one.
    EXPECT_EQ(GameRecord::CurrentLevel(), 12);
    // Reg is shared, so the listener is taken off before the test ends.
    Reg::Get().OnChallengeGuideDialogClose.RemoveListener(&CountGuideClose);
}

TEST_F(ChallengeScreensTest, TheChapterCardLeadsOnOrBackToTheListAfterTheLastLevel) {
    StartGame();
    Enter(kBridgeBuilder, 6, 3);
    ChallengeChapterCompleteDialog::ShowWithContext("Bridge Builder", 1);
    auto* card = Top<ChallengeChapterCompleteDialog>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->message->text, "CHALLENGE 1 COMPLETE!");
    EXPECT_EQ(card->title->text, "Bridge Builder");
    EXPECT_EQ(card->challengeIcon->sprite, "Images/bridge_builder");
    card->OnNextBtnClick();
    StepsFor(1.5f);
    // Order 6 is already the first level after chapter 1, so leading on ends in the scene the test
    // started from.
    EXPECT_EQ(Scene(), "Level1006");

    // This sets up the end of the challenge: the order is back at 1 and the second of its two
    // chapters is complete, so the same button must lead to the list.
    ChallengeInfos::Instance()->currentLevelOrder = 1;
    ChallengeChapterCompleteDialog::ShowWithContext("Bridge Builder", 2);
    Top<ChallengeChapterCompleteDialog>()->OnNextBtnClick();
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "ChallengeList");
}

}  // namespace
}  // namespace bm
