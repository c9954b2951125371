// The home screens' coin bonuses: the gift box that slides in and shakes, its free-coins dialog
// with the eight-minute wait and the video coins, and the flying pig's prizes paid once.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/time_util.h"
#include "rewards/float_coin_gift.h"
#include "rewards/float_pig_dialog.h"
#include "rewards/free_coins_gift_dialog.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

// The tests open the home's coin dialogs, act on them by screen taps or by calling their handlers,
// and then compare the stored coin total with the prize read from the dialog. A video is imitated
// by its events alone: a reward event, if there is one, and then the closed event. Two times run
// side by side: stepping frames moves the animations, while now_ moves just when a test changes
// it, so the long wait can be jumped over. Dialogs that may close themselves are watched through a
// Weak reference.
class HomeBonusesTest : public ChapterScenesFixture {
protected:
    void SetUp() override {
        ChapterScenesFixture::SetUp();
        // TimeUtil's clock is in milliseconds and now_ in seconds. The lambda reads now_ at each
        // call, so adding to now_ is all a test does to let time pass.
        TimeUtil::SetClock([this] { return now_ * 1000; });
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    void Tap(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        Vec2 at = Canvas::RootOf(widget)->WorldToScreen(widget->transform().position());
        // Scales the screen position to a 1080 x 1920 picture and turns y over, since TapPixel
        // counts from the top. On a 1080 x 1920 screen, a widget at (540, 480) is tapped at (540,
        // 1440).
        TapPixel(at.x * 1080 / Screen::width(), 1920 - at.y * 1920 / Screen::height());
    }
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        // Gives null for an empty stack and also when the last entry is of another type, so one
        // null check in the test covers both.
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }
    static void Video(const char* rewarded, const char* closed, bool reward) {
        auto& bus = Reg::Get().EventDispatcher;
        // The reward has to go out before the close, because the dialogs settle the payment on
        // what they have heard by then.
        if (reward) bus.DispatchEventWith(rewarded, std::string("1"));
        bus.DispatchEvent(closed);
    }
    std::int64_t now_ = 1'800'000'000;
};

TEST_F(HomeBonusesTest, TheGiftBoxSlidesInShakesAndOpensTheFreeCoinsWithPlayHeld) {
    // Yesterday was the last day the Android side saw, and the player is far enough.
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / "android-side.json")
        << R"({"switches": {"last_day_checked": "2001-01-01"}})";
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    CPlayerPrefs::SetFirstTimePlay(false);
    // Set before the scene loads, so that the home page finds the progress when it starts.
    GameRecord::SetMaxPassedLevel(30);
    ASSERT_TRUE(LoadScene("Home"));
    Steps(2);
    GameObject* gift = GameObject::Find("HomePage/FloatCoinGift");
    ASSERT_NE(gift, nullptr);
    // Taken at the start of the slide; the box is measured against this place, not against a fixed
    // coordinate.
    float x0 = gift->transform().localPosition().x;
    StepsFor(0.9f);
    EXPECT_NEAR(gift->transform().localPosition().x - x0, 200, 1) << "in by its own width";
    GameObject* box = GameObject::Find("HomePage/FloatCoinGift/GiftBox");
    StepsFor(1.1f);
    // The shake turns the box both ways, so the size of the angle counts and not its sign.
    EXPECT_GT(std::fabs(box->transform().localRotation()), 1) << "it shakes";

    Tap(box);
    Steps(2);
    auto* dialog = Top<FreeCoinsGiftDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    dialog->OnCloseClicked();
    Steps(2);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HomeBonusesTest, TheFreeGiftPaysOnceThenWaitsEightMinutesAndVideosPayOnlyWhenRewarded) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    auto* dialog =
        dynamic_cast<FreeCoinsGiftDialog*>(DialogUtil::ShowDialog("FreeCoinsGiftDialog"));
    ASSERT_NE(dialog, nullptr);
    StepsFor(0.6f);
    // The gift differs from show to show within 20 to 49, so it is read once and the later sums
    // build on it.
    int gift = dialog->freeCoins();
    EXPECT_GE(gift, 20);
    EXPECT_LE(gift, 49);
    GameObject* free = dialog->freeCoinBtn->gameObject();
    Tap(free);
    Tap(free);  // a second tap during the wait
    StepsFor(3);
    EXPECT_EQ(Coins(), gift) << "paid once";
    EXPECT_FALSE(dialog->freeCoinBtn->interactable);
    EXPECT_EQ(dialog->clockText->text, "8min 0s");
    // The end of the wait is stored in seconds: 1,800,000,000 + 480 for eight minutes.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FreeCoinsEndTime, 0), now_ + 480);

    // 480 - 100 leaves 380 s, which is 6 * 60 + 20.
    now_ += 100;
    Steps(1);
    EXPECT_EQ(dialog->clockText->text, "6min 20s");
    // Now exactly 480 s have passed: the button must come back at the end time itself, not a
    // second later.
    now_ += 380;
    Steps(1);
    EXPECT_TRUE(dialog->freeCoinBtn->interactable);
    EXPECT_EQ(dialog->freeCoinText->text, "+" + std::to_string(gift)) << "the gift drawn at show";

    Video(EventName::FREE_COINS_VIDEO_REWARDED, EventName::FREE_COINS_VIDEO_CLOSED, false);
    StepsFor(3);
    EXPECT_EQ(Coins(), gift) << "no reward, no coins";
    Video(EventName::FREE_COINS_VIDEO_REWARDED, EventName::FREE_COINS_VIDEO_CLOSED, true);
    // A close without a new reward must not pay for the earlier reward again. A gift of 35 ends at
    // 235, not 435.
    Video(EventName::FREE_COINS_VIDEO_REWARDED, EventName::FREE_COINS_VIDEO_CLOSED, false);
    StepsFor(3);
    EXPECT_EQ(Coins(), gift + 200) << "one rewarded video, one payment";
}

TEST_F(HomeBonusesTest, AFreePigPaysItsCoinsOnceHoweverItIsClosed) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    auto* pig = dynamic_cast<FloatPigDialog*>(DialogUtil::ShowDialogWithContext(
        FloatPigDialog::kName, FloatPigDialogContext(false, "home")));
    ASSERT_NE(pig, nullptr);
    StepsFor(0.6f);
    ASSERT_TRUE(pig->isShowFreeFloatPig());
    // The free pig is counted when it shows, before anything is paid.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FreeFloatPigCount, 0), 1);
    int prize = pig->rewardCoin();
    EXPECT_TRUE(pig->freeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(pig->watchVideoBtn->gameObject()->activeSelf());

    // The dialog destroys itself, so its pointer may be used only while this reference still
    // holds.
    Weak<FloatPigDialog> alive(pig);
    pig->OnFreeClicked();
    pig->OnFreeClicked();
    StepsFor(0.5f);
    ASSERT_TRUE(alive);
    pig->OnCloseClicked();  // during the second before it closes itself
    StepsFor(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Coins(), prize);
}

TEST_F(HomeBonusesTest, LaterPigsOfferVideoPrizesAndABoostRunningMeansCoinsTimesSix) {
    StartGame();
    // With three free pigs counted, the ones shown from here on ask for a video.
    PlayerPrefs::SetInt(PrefKeys::FreeFloatPigCount, 3);
    std::vector<int> boosts;
    struct Ear {
        std::vector<int>* got;
        void Boost(const AppEvent<int>& e) { got->push_back(e.data()); }
    } ear{&boosts};
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_BOOST_SPEED, &ear, &Ear::Boost);

    // The prize can differ from pig to pig, so one pig would prove little; twelve in a row must
    // all offer coins.
    for (int i = 0; i < 12; ++i) {
        auto* pig = dynamic_cast<FloatPigDialog*>(DialogUtil::ShowDialogWithContext(
            FloatPigDialog::kName, FloatPigDialogContext(true, "home")));
        ASSERT_NE(pig, nullptr);
        EXPECT_EQ(pig->rewardIndex(), FloatPigDialog::kCoinsByVideo);
        EXPECT_TRUE(pig->watchVideoBtn->gameObject()->activeSelf());
        pig->Close();
        Steps(1);
    }

    // Without a boost running some pig offers the boost; its video pays the boost once and
    // its close button pays no coins.
    GameRecord::SetCoinsVolume(0);
    FloatPigDialog* boostPig = nullptr;
    // Stops at the first pig that offers the boost and leaves it open; the others are closed
    // before the next is shown.
    for (int i = 0; i < 200 && !boostPig; ++i) {
        auto* pig = dynamic_cast<FloatPigDialog*>(DialogUtil::ShowDialogWithContext(
            FloatPigDialog::kName, FloatPigDialogContext(false, "home")));
        ASSERT_NE(pig, nullptr);
        if (pig->rewardIndex() == FloatPigDialog::kBoostByVideo) {
            boostPig = pig;
        } else {
            pig->Close();
            Steps(1);
        }
    }
    ASSERT_NE(boostPig, nullptr);
    Weak<FloatPigDialog> alive(boostPig);
    Video(EventName::BOOST_VIDEO_REWARDED, EventName::BOOST_VIDEO_CLOSED, true);
    Video(EventName::BOOST_VIDEO_REWARDED, EventName::BOOST_VIDEO_CLOSED, true);
    StepsFor(2);
    // The braces make a list with the single value 30, so a second boost would fail the
    // comparison.
    EXPECT_EQ(boosts, std::vector<int>{30});
    EXPECT_FALSE(alive);
    EXPECT_EQ(Coins(), 0);
    // The ear is a local object known to the dispatcher by its address, so it has to be taken off
    // before it goes out of scope.
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_BOOST_SPEED, &ear, &Ear::Boost);
}

TEST_F(HomeBonusesTest, ACoinsTimesSixPigPaysSixTimesOnceAfterItsVideo) {
    StartGame();
    PlayerPrefs::SetInt(PrefKeys::FreeFloatPigCount, 3);
    GameRecord::SetCoinsVolume(0);
    auto* pig = dynamic_cast<FloatPigDialog*>(DialogUtil::ShowDialogWithContext(
        FloatPigDialog::kName, FloatPigDialogContext(true, "home")));
    ASSERT_NE(pig, nullptr);
    // rewardCoin is the prize before the multiplication: 25 would pay 150.
    int prize = pig->rewardCoin();
    Video(EventName::BOOST_VIDEO_REWARDED, EventName::BOOST_VIDEO_CLOSED, true);
    pig->OnCloseClicked();  // closing while the coins fly adds none
    StepsFor(3);
    EXPECT_EQ(Coins(), prize * 6);
}

}  // namespace
}  // namespace bm
