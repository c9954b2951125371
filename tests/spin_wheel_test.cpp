// The lucky spin over a level: it stops on the prize drawn before it turns, pays it exactly once
// however the wheel ends (back key, scene change, a killed process), and offers one more spin
// for a video.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "android/android_side.h"
#include "data/c_player_prefs.h"
#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "rewards/lucky_spin_button.h"
#include "rewards/spin_prize_journal.h"
#include "rewards/spin_reward_dialog.h"
#include "rewards/spin_reward_item.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

using T = SpinRewardItemType;

// Lays a level under the wheel with Begin, shows the dialog with Open, steps until the highlight
// rests with RunUntilStopped, and then lets a few seconds pass for the payment and the dialogs
// that follow it. The tests read the drawn cell as soon as the wheel is open and compare it with
// where the highlight ends and with the coins, boosts and flags afterwards. Balance, preferences
// and the dialog stack are shared by the whole process, so loops must put back what one round
// changes before the next relies on it.
class SpinWheelTest : public GameScenesFixture {
protected:
    // Over Level1, with `display` as the current level's display number, first passed now.
    void Begin(int display, bool stageHidden = false) {
        // Scripted before StartGame, so the answer is in place for whatever asks during start-up.
        if (stageHidden)
            StartScript(
                R"({"answers": [{"class": "KorvelPlayerActivity", "method": "isHideStickmanStage", "answer": true}]})");
        PlayerPrefs::Open(TempDir() / "prefs.json");
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        // From a balance of 0, Coins() later equals what the wheel has paid.
        GameRecord::SetCoinsVolume(0);
        // Levels are stored by their order, which runs 5 ahead of the display number: display 12
        // is stored as 17. With the highest passed level at the same value, the level counts as
        // already won when the wheel opens.
        GameRecord::SetCurrentLevel(display + 5);
        GameRecord::SetMaxPassedLevel(display + 5);
    }
    SpinRewardDialog* Open(SpinRewardDialogContext context) {
        // A refused dialog gives null, and so does one that never reached the stack, so callers
        // check the result before using it.
        return DialogUtil::ShowDialogWithContext(SpinRewardDialog::kName, std::move(context))
                   ? Wheel()
                   : nullptr;
    }
    static SpinRewardDialog* Wheel() {
        // A null entry on the stack is passed over, since dynamic_cast of null gives null.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* w = dynamic_cast<SpinRewardDialog*>(d)) return w;
        return nullptr;
    }
    // Steps (real time runs while the game's stands) until the highlight stops.
    void RunUntilStopped(SpinRewardDialog* wheel) {
        // The bound of 60 * 15 = 900 steps makes a wheel that never rests fail the check below
        // instead of hanging the test.
        for (int i = 0; i < 60 * 15 && wheel->IsSpinning(); ++i) Steps(1);
        ASSERT_FALSE(wheel->IsSpinning());
    }
    // A boost's reward card comes before the wheel's follow-up; its claim button leads back
    // to the wheel.
    void ClaimAnyRewardCard() {
        // Without a card on the stack, as after a coin prize, this only spends one step, so a test
        // can call it whatever was drawn.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* card = dynamic_cast<StageItemUpgradedDialog*>(d)) card->OnButtonClicked();
        Steps(1);
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // A destroyed button counts as not shown, so the expectation that a button is hidden also
    // holds once its object is gone.
    static bool Shown(const Weak<Button>& b) { return b && b->gameObject()->activeSelf(); }
    std::string PrefsOnDisk() {
        // Saving first puts values that are still only in memory into the file that is read next.
        CPlayerPrefs::Save();
        std::ifstream in(PlayerPrefs::file());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SpinWheelTest, TheWheelStopsOnTheDrawnCellAndPaysItOnce) {
    // The seeds may land on different prizes, so the checks below branch on the prize type instead
    // of expecting a fixed one.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        Begin(3);
        // Seeded after Begin, so random numbers used while the level loads do not shift the draw,
        // and before Open, because the target is already chosen when the dialog comes back.
        Random::Seed(seed);
        int boosts = CPlayerPrefs::GetFreeBoostTimes();
        SpinRewardDialog* wheel = Open(SpinRewardDialogContext(true));
        ASSERT_NE(wheel, nullptr);
        // Some prizes let the wheel close before the test is done with it. Checks after the
        // payment go through this weak reference, since the raw pointer may then be dangling.
        Weak<SpinRewardDialog> alive(wheel);
        EXPECT_EQ(Time::timeScale(), 0) << "play stands while the wheel shows";
        ASSERT_EQ(wheel->ItemValues().size(), 9u);
        // Index 4 is the middle of the nine cells and holds no prize: the draw may not choose it
        // and the highlight may not rest on it.
        EXPECT_EQ(wheel->ItemValues()[4].itemType, T::Empty);
        int target = wheel->SpinTargetIndex();
        // Taken as a copy, because it is still compared after the wheel and its cells may be gone.
        SpinRewardItemValue prize = wheel->ItemValues()[target];
        EXPECT_NE(target, 4);
        EXPECT_GT(prize.chance, 0) << "a drawn cell has weight";
        auto recorded = SpinPrizeJournal::Pending();
        ASSERT_TRUE(recorded) << "the prize is on disk before the wheel turns";
        EXPECT_EQ(recorded->itemType, prize.itemType);
        EXPECT_NE(PrefsOnDisk().find("pending_spin_prize"), std::string::npos);

        RunUntilStopped(wheel);
        EXPECT_EQ(wheel->SelectedItemIndex(), target);
        // The range 36 to 43 spans eight counts, as many as there are prize cells, so there is one
        // possible stop for each of them.
        EXPECT_GE(wheel->SwitchCount(), 36);
        EXPECT_LE(wheel->SwitchCount(), 43);
        EXPECT_TRUE(wheel->Items()[target]->Highlighted());
        EXPECT_FALSE(wheel->Items()[4]->Highlighted());
        // Stopping does not pay by itself; the coins arrive during the seconds stepped next.
        EXPECT_EQ(Coins(), 0);
        StepsFor(3);
        if (IsCoinPack(prize.itemType)) {
            EXPECT_EQ(Coins(), prize.itemValue);
        }
        if (prize.itemType == T::DoubleCoins) {
            EXPECT_TRUE(UserStrategy::IsDoubleCoinsFuncEnable());
        }
        if (prize.itemType == T::Booster1 || prize.itemType == T::Booster2) {
            EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), boosts + prize.itemValue);
        }
        EXPECT_FALSE(SpinPrizeJournal::Pending());
        if (alive) {
            EXPECT_FALSE(Shown(alive->spinButton)) << "a notification spin offers no spin again";
        }
        // The gift notice that tells of double coins goes as the back key sends it away.
        for (int i = 0; i < 3; ++i) {
            Dialog* top = nullptr;
            // The last entry that is not null is the topmost dialog.
            for (Dialog* d : Dialog::StackEntries())
                if (d) top = d;
            // Ends when the stack is empty or the wheel itself is on top, so that the back key is
            // spent only on dialogs above it. If the wheel is gone, Get() gives null and every
            // remaining dialog is closed, up to three.
            if (!top || top == alive.Get()) break;
            Dialog::TryCloseDialog();
            StepsFor(1.5f);
        }
        if (alive) {
            ASSERT_TRUE(Shown(wheel->spinOK)) << "the wheel is never left without a way out";
            wheel->spinOK->onClick.Invoke();
        }
        StepsFor(1);
        EXPECT_EQ(Wheel(), nullptr);
        EXPECT_EQ(Time::timeScale(), 1);
        // Checked a second time because closing the wheel must not pay again.
        if (IsCoinPack(prize.itemType)) {
            EXPECT_EQ(Coins(), prize.itemValue);
        }
        // Begin does not reset this flag. Left on after a double coins prize, it would take that
        // prize's weight away for the following seeds.
        CPlayerPrefs::SetInt(PrefKeys::DoubleCoinsFuncEnable, 0);
        CPlayerPrefs::Save();
    }
}

TEST_F(SpinWheelTest, TheGuideSpinAlwaysStopsOnTheTwoHundredCell) {
    // Nothing is seeded here, so the three rounds show that the target does not depend on the
    // random draw.
    for (int round = 0; round < 3; ++round) {
        Begin(5);
        SpinRewardDialog* wheel = Open(SpinRewardDialogContext(true, true, ""));
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->ItemValues()[wheel->SpinTargetIndex()].itemType, T::CoinPackMedium);
        RunUntilStopped(wheel);
        StepsFor(3);
        EXPECT_EQ(Coins(), 200);
        EXPECT_TRUE(Shown(wheel->spinOK));
        EXPECT_FALSE(Shown(wheel->spinButton));
        // Closed by hand, with two steps to let it go, so the next round's Open cannot find this
        // wheel on the stack.
        wheel->Close();
        Steps(2);
    }
}

TEST_F(SpinWheelTest, NeitherTheBackKeyNorASceneChangeLosesOrDoublesThePrize) {
    struct Case {
        const char* what;
        // Zero stands for the pause between the highlight's stop and the payment, reached by
        // RunUntilStopped instead of by a fixed time.
        float after;  // seconds into the spin
        bool sceneChange;
    };
    for (Case c :
         {Case{"back key mid-spin", 1, false}, Case{"back key in the wait", 0, false},
          Case{"scene change mid-spin", 1, true}, Case{"scene change in the wait", 0, true}}) {
        SCOPED_TRACE(c.what);
        Begin(5);
        SpinRewardDialog* wheel = Open(SpinRewardDialogContext(true, true, ""));
        ASSERT_NE(wheel, nullptr);
        if (c.after > 0)
            StepsFor(c.after);
        else
            RunUntilStopped(wheel);  // the highlight rests, the prize waits its half second
        // In all four cases the prize must still be owed here; otherwise the interruption would
        // come after the payment and prove nothing.
        ASSERT_TRUE(SpinPrizeJournal::Pending());
        if (!c.sceneChange) {
            EXPECT_TRUE(Dialog::TryCloseDialog()) << "the key is taken";
            Steps(1);
            ASSERT_EQ(Wheel(), wheel) << "but the wheel stays while it turns";
            // Returns at once in the waiting case, where the highlight already rests; the three
            // seconds after it cover the payment.
            RunUntilStopped(wheel);
            StepsFor(3);
            EXPECT_EQ(Coins(), 200);
            EXPECT_TRUE(Dialog::TryCloseDialog());
            Steps(1);
            EXPECT_EQ(Wheel(), nullptr) << "once paid, the key closes it";
        } else {
            ASSERT_TRUE(LoadScene("LevelList"));
            // Two steps are far less than the rest of a spin, so the coins must come from the
            // wheel's being torn down and not from its normal end.
            Steps(2);
            EXPECT_EQ(Coins(), 200);
            EXPECT_EQ(Time::timeScale(), 1);
        }
        // Leaves time for a delayed second payment, which would show as 400.
        StepsFor(3);
        EXPECT_EQ(Coins(), 200);
        EXPECT_FALSE(SpinPrizeJournal::Pending());
        EXPECT_EQ(PrefsOnDisk().find("pending_spin_prize"), std::string::npos);
    }
}

TEST_F(SpinWheelTest, APrizeLeftByAKilledRunIsPaidOnceAtTheNextStart) {
    Begin(5);
    GameRecord::AddCoins(0);  // the balance of 0 on disk
    ASSERT_NE(Open(SpinRewardDialogContext(true, true, "")), nullptr);
    StepsFor(1);
    // What a kill leaves: the store as last saved, with the prize recorded and not yet paid.
    std::string onDisk = PrefsOnDisk();
    ASSERT_NE(onDisk.find("pending_spin_prize"), std::string::npos);
    std::filesystem::path killed = TempDir() / "killed_prefs.json";
    // The copy goes to its own file because the running game keeps using the first one. The
    // temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(killed) << onDisk;

    // The first start pays the 200 that is owed; the second opens the same file and must find
    // nothing left to pay. A saved balance with the record still beside it would give 400.
    for (int start = 0; start < 2; ++start) {
        // Lets start-up run again inside this process, as it would in a new one.
        GameDataStartup::ResetForTests();
        PlayerPrefs::Open(killed);
        GameDataStartup::Run();
        EXPECT_EQ(Coins(), 200) << "start " << start;
        EXPECT_FALSE(SpinPrizeJournal::Pending());
    }
}

TEST_F(SpinWheelTest, TheFirstSpinOfSomeLevelsIsForced) {
    struct Case {
        int display;
        bool stageHidden;
        T lands;  // Empty: cell 0, whatever it holds
    };
    // Display levels 12, 22 and 32 each force their own prize type. With the stage hidden, level
    // 12 falls back to cell 0, which is checked by index because its content is not fixed.
    for (Case c : {Case{12, false, T::Booster2}, Case{22, false, T::DoubleCoins},
                   Case{32, false, T::Stickman}, Case{12, true, T::Empty}}) {
        SCOPED_TRACE(c.display);
        Begin(c.display, c.stageHidden);
        int boosts = CPlayerPrefs::GetFreeBoostTimes();
        SpinRewardDialog* wheel = Open(SpinRewardDialogContext(true));
        ASSERT_NE(wheel, nullptr);
        Weak<SpinRewardDialog> alive(wheel);
        if (c.lands == T::Empty) {
            EXPECT_EQ(wheel->SpinTargetIndex(), 0);
        } else
            EXPECT_EQ(wheel->ItemValues()[wheel->SpinTargetIndex()].itemType, c.lands);
        SpinRewardItemValue prize = wheel->ItemValues()[wheel->SpinTargetIndex()];
        RunUntilStopped(wheel);
        StepsFor(3);
        if (c.lands == T::Booster2) {
            // The Booster2 prize is worth two boosts, and it also raises the flag for the boost
            // guide.
            EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), boosts + 2);
            EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsShowBoostRewardGuide, false));
        }
        if (c.lands == T::DoubleCoins) {
            EXPECT_TRUE(UserStrategy::IsDoubleCoinsFuncEnable());
            EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsGotFreeDoubleCoins, false));
        }
        if (c.lands == T::Empty && IsCoinPack(prize.itemType)) {
            EXPECT_EQ(Coins(), prize.itemValue);
        }
        EXPECT_FALSE(SpinPrizeJournal::Pending());
        Dialog::ClearAllDialogs();
        // The wheel may have closed after paying, so it is destroyed only if it still lives; the
        // step after it lets the removal take effect.
        if (alive) World::Get().Destroy(alive->gameObject());
        Steps(1);
        // The last case uses display 12 again and must count as a first spin, so nothing may stay
        // behind from earlier cases. Saving matters because Begin opens the store from its file.
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::Save();
    }
}

TEST_F(SpinWheelTest, DoubleCoinsAlreadyOnCannotBeWon) {
    Begin(3);
    // Must be set before the wheel opens, because the weights are already settled when Open
    // returns.
    UserStrategy::SetDoubleCoinsFuncEnable(true);
    for (int seed = 0; seed < 5; ++seed) {
        SpinRewardDialog* wheel = Open(SpinRewardDialogContext(true));
        ASSERT_NE(wheel, nullptr);
        for (const auto& v : wheel->ItemValues())
            if (v.itemType == T::DoubleCoins) {
                // The cell may stay on the wheel; it is its weight of 0 that keeps the draw from
                // choosing it.
                EXPECT_EQ(v.chance, 0);
            }
        EXPECT_NE(wheel->ItemValues()[wheel->SpinTargetIndex()].itemType, T::DoubleCoins);
        Dialog::ClearAllDialogs();
        World::Get().Destroy(wheel->gameObject());
        Steps(1);
    }
}

TEST_F(SpinWheelTest, OneMoreSpinForAWatchedVideoAndNoThird) {
    StartAndroidSide(android::Mode::Desktop);
    Begin(3);
    // The Android side, this bridge and a requested ad are what let the spin again button become
    // usable. The next test sets up none of them and finds the button shown but not interactable.
    GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    AppHintRewardAd::Double().LoadAd();
    SpinRewardDialog* wheel =
        Open(SpinRewardDialogContext(7, "winpage_reward", false, false, false));
    ASSERT_NE(wheel, nullptr);
    int first = wheel->SpinTargetIndex();
    SpinRewardItemValue firstPrize = wheel->ItemValues()[first];
    RunUntilStopped(wheel);
    StepsFor(1);
    ClaimAnyRewardCard();
    ASSERT_TRUE(Shown(wheel->spinButton)) << "spin again is offered";
    EXPECT_FALSE(Shown(wheel->spinOK));
    StepsFor(1);
    ASSERT_TRUE(wheel->spinButton->interactable) << "once the video is there";
    // The baseline for the second spin, since the first one may already have paid coins.
    int coinsAfterFirst = Coins();
    if (IsCoinPack(firstPrize.itemType)) {
        EXPECT_EQ(coinsAfterFirst, firstPrize.itemValue);
    }
    wheel->spinButton->onClick.Invoke();
    EXPECT_EQ(wheel->SpinTimes(), 1) << "the video comes first";
    StepsFor(3);  // the test ad plays, rewards and closes
    ASSERT_EQ(wheel->SpinTimes(), 2);
    // The second spin changes the weights before drawing: the cell won first drops to 0, and so
    // does the small coin pack, whichever cell was won.
    EXPECT_EQ(wheel->ItemValues()[first].chance, 0) << "the first prize cannot come again";
    for (const auto& v : wheel->ItemValues())
        if (v.itemType == T::CoinPackSmall) {
            EXPECT_EQ(v.chance, 0);
        }
    int second = wheel->SpinTargetIndex();
    EXPECT_NE(second, first);
    SpinRewardItemValue secondPrize = wheel->ItemValues()[second];
    RunUntilStopped(wheel);
    StepsFor(3);
    if (IsCoinPack(secondPrize.itemType)) {
        EXPECT_EQ(Coins(), coinsAfterFirst + secondPrize.itemValue);
    }
    // Looked up again, since the wheel may have closed after the second prize and the raw pointer
    // is then no longer valid.
    if (Wheel()) {
        EXPECT_FALSE(Shown(wheel->spinButton)) << "no third spin";
    }
}

TEST_F(SpinWheelTest, ASpinAgainOfferCanBeLeftWithoutWatchingAVideo) {
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Begin(3);
        Random::Seed(seed);
        SpinRewardDialog* wheel =
            Open(SpinRewardDialogContext(7, "winpage_reward", false, false, false));
        ASSERT_NE(wheel, nullptr);
        EXPECT_FALSE(Shown(wheel->closeButton)) << "not while the wheel turns";
        SpinRewardItemValue prize = wheel->ItemValues()[wheel->SpinTargetIndex()];
        RunUntilStopped(wheel);
        StepsFor(1);
        ClaimAnyRewardCard();
        ASSERT_TRUE(Shown(wheel->spinButton)) << "spin again is offered";
        EXPECT_FALSE(wheel->spinButton->interactable) << "no video has loaded";
        ASSERT_TRUE(Shown(wheel->closeButton)) << "and a way out beside it";
        // Leaves by the close button because OK stays hidden while another spin is offered.
        wheel->closeButton->onClick.Invoke();
        StepsFor(3);
        EXPECT_EQ(Wheel(), nullptr);
        EXPECT_EQ(Time::timeScale(), 1);
        if (IsCoinPack(prize.itemType)) {
            EXPECT_EQ(Coins(), prize.itemValue) << "the prize is kept";
        }
        Dialog::ClearAllDialogs();
        Steps(1);
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::Save();
    }
}

TEST_F(SpinWheelTest, TheWheelIconSlowsToRestUnlessItLoops) {
    Begin(3);
    GameObject* icon = GameObject::Create("Icon");
    GameObject* wheelObject = GameObject::Create("Wheel");
    auto* rect = wheelObject->AddComponent<RectTransform>();
    auto* button = icon->AddComponent<LuckySpinButton>();
    button->wheel = rect;
    StepsFor(1);
    // The angle adds up past 360 instead of wrapping, so later readings can be compared as plain
    // numbers.
    float early = rect->transform().localRotation();
    EXPECT_GT(early, 700) << "about 1000 degrees a second at first";
    // Brings the total to 5.5 seconds, just past the 5 that the wheel takes to come to rest.
    StepsFor(4.5f);
    float rest = rect->transform().localRotation();
    StepsFor(2);
    EXPECT_FLOAT_EQ(rect->transform().localRotation(), rest) << "at rest after 5 s";
    // The icon has come to rest, so its stopped flag and its duration are put back by hand before
    // looping is switched on.
    button->isStopped = false;
    button->duration = 5;
    button->SetLoop(true);
    // Six seconds outlast one run of 5, so any turning in the half second after them belongs to a
    // new run.
    StepsFor(6);
    float looping = rect->transform().localRotation();
    StepsFor(0.5f);
    EXPECT_GT(rect->transform().localRotation(), looping) << "a looping wheel starts again";
    // Stop takes effect at once: the angle read right after it must still hold a second later.
    button->Stop();
    float stopped = rect->transform().localRotation();
    StepsFor(1);
    EXPECT_FLOAT_EQ(rect->transform().localRotation(), stopped);
}

}  // namespace
}  // namespace bm
