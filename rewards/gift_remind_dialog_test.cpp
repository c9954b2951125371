/*
 * Opens the gift notice in each of its roles, closes it in different ways, and checks the coins
 * credited and the events sent. The fixture records the event types that the dispatcher traces.
 * Open() empties that record, so a later Count() covers only the notice just opened. The three
 * tests cover plain coin gifts, coin gifts multiplied by a video, and gifts whose callers wait for
 * an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ball_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/gift_remind_dialog.h"
#include "rewards/testing/rewards_fixture.h"

namespace bm {
namespace {

enum class Closer { Claim, CloseButton, BackKey, SceneChange };

class GiftRemindDialogTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The sink captures this fixture, so TearDown() has to clear it before the fixture goes
        // away. Only the event's type is kept; its sender and data play no part in the counts.
        AppEventDispatcher::SetTraceSink([this](const std::string& type, const std::string&,
                                                const nlohmann::json&) { events.push_back(type); });
    }
    void TearDown() override {
        AppEventDispatcher::SetTraceSink(nullptr);
        RewardsFixture::TearDown();
    }
    // The record is cleared before the dialog is shown, so events sent while it opens are counted
    // as well. ShowDialogWithContext() may give null, which the cast passes on.
    GiftRemindDialog* Open(const GiftRemindDialogContext& context) {
        events.clear();
        auto* dialog = static_cast<GiftRemindDialog*>(
            DialogUtil::ShowDialogWithContext(GiftRemindDialog::kName, context));
        Step();
        return dialog;
    }
    void CloseBy(GiftRemindDialog* dialog, Closer closer) {
        switch (closer) {
            case Closer::Claim:
                dialog->OnPositiveButtonClick();
                break;
            case Closer::CloseButton:
                dialog->OnCloseClicked();
                break;
            case Closer::BackKey:
                // Goes through the general dialog code as the back key does, so it also checks
                // that the notice accepts being closed this way.
                EXPECT_TRUE(Dialog::TryCloseDialog());
                break;
            case Closer::SceneChange:
                World::Get().LoadScene("Elsewhere");
                break;
        }
        // Gives delayed work time to run, so a late second payment or event would show up in the
        // counts.
        StepSeconds(2.5f);
    }
    int Count(const char* event) const {
        int n = 0;
        // Compares the text, as one side is a std::string, so the event names need not be the same
        // pointer.
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    std::vector<std::string> events;
};

TEST_F(GiftRemindDialogTest, CoinGiftsAreCreditedOnceAndTheBackKeyDoesWhatTheCloseButtonDoes) {
    StartGame();
    // The braces choose the context's constructor by argument types. Five values with "false,
    // true" mean no next level and from a notification; an amount followed by true means a
    // small-spin prize. Swapping the amount and the flag would select the next-level constructor
    // instead.
    struct Case {
        const char* what;
        GiftRemindDialogContext context;
        Closer closer;
        int coins;
        int closeDialogEvents;
    } cases[] = {
        {"notification, claim", {GiftType::Coin_200, 200, false, true, ""}, Closer::Claim, 200, 0},
        {"notification, close button",
         {GiftType::Coin_200, 200, false, true, ""},
         Closer::CloseButton,
         0,
         0},
        {"notification, back key",
         {GiftType::Coin_200, 200, false, true, ""},
         Closer::BackKey,
         0,
         0},
        {"small spin, claim", {GiftType::Coin_100, 100, true, ""}, Closer::Claim, 100, 1},
        {"small spin, close button",
         {GiftType::Coin_100, 100, true, ""},
         Closer::CloseButton,
         100,
         1},
        {"small spin, back key", {GiftType::Coin_100, 100, true, ""}, Closer::BackKey, 100, 1},
        {"small spin, scene change", {GiftType::Coin_50, 50, true, ""}, Closer::SceneChange, 50, 0},
        {"five hundred, claim", {GiftType::Coin_500, 500, true, ""}, Closer::Claim, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, because the scene-change case has left for another scene and
        // the case after it needs its objects again.
        MakeSceneObjects();
        // Starting from zero, the balance afterwards equals what the notice paid.
        GameRecord::SetCoinsVolume(0);
        GiftRemindDialog* notice = Open(c.context);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->remindText->text, "You've got Free coins");
        EXPECT_EQ(notice->messageText->text, "+" + std::to_string(c.context.TypeValue));
        EXPECT_EQ(notice->btnText->text, "Claim");
        CloseBy(notice, c.closer);
        EXPECT_EQ(Coins(), c.coins);
        // A scene change pays its 50 coins but expects no close event, because OnDestroy() settles
        // without dispatching. A notification's coins send none either, as that event belongs to
        // the small spin.
        EXPECT_EQ(Count(EventName::EVENT_CLOSE_DIALOG), c.closeDialogEvents);
        Dialog::ClearAllDialogs();
    }
}

TEST_F(GiftRemindDialogTest, AWatchedVideoPaysTheMultipleOnceAndAnUnrewardedOneNothing) {
    StartGame();
    struct Case {
        GiftType type;
        int value;
        int multiple;
    } cases[] = {
        {GiftType::Coin_100, 100, 3}, {GiftType::Coin_50, 50, 4}, {GiftType::Coin_200, 200, 2}};
    auto& bus = Reg::Get().EventDispatcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        GameRecord::SetCoinsVolume(0);
        GiftRemindDialog* notice = Open(GiftRemindDialogContext(c.type, c.value, true, ""));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Multiple(), c.multiple);
        bus.DispatchEvent(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED);  // skipped: nothing
        Step();
        EXPECT_EQ(Coins(), 0);
        // Still open after the skipped video, so the same notice can go on to the rewarded round
        // below.
        EXPECT_TRUE(notice->isActiveAndEnabled());
        // The value "25" must not influence the payment: a Coin_100 gift still has to give 300.
        bus.DispatchEventWith(EventName::FLOAT_LUCKY_SPIN_VIDEO_REWARDED, std::string("25"));
        bus.DispatchEvent(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED);
        // The repeated close event must neither pay again nor send another EVENT_CLOSE_DIALOG.
        bus.DispatchEvent(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED);
        StepSeconds(2.5f);
        // Expects 300, 200 and 400 coins: the multiple replaces the plain amount and is not added
        // to it.
        EXPECT_EQ(Coins(), c.value * c.multiple);
        EXPECT_EQ(Count(EventName::EVENT_CLOSE_DIALOG), 1);
        Dialog::ClearAllDialogs();
    }
}

TEST_F(GiftRemindDialogTest, HintsBallsAndPageGiftsSendWhatTheirCallersWaitFor) {
    StartGame();
    // A hint from the small spin: closing hands a free hint, the video button uses one at once.
    for (Closer closer : {Closer::CloseButton, Closer::BackKey}) {
        GiftRemindDialog* hint = Open(GiftRemindDialogContext(GiftType::Hint, 0, true, ""));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->watchVideoText->text, "USE NOW");
        // The claim button is hidden for a small-spin hint, which leaves using it now or closing
        // to keep it.
        EXPECT_FALSE(hint->claimBtn->gameObject()->activeSelf());
        CloseBy(hint, closer);
        EXPECT_EQ(Count(EventName::EVENT_GET_FREE_HINT), 1);
        EXPECT_EQ(Count(EventName::EVENT_USE_HINT), 0);
    }
    GiftRemindDialog* hint = Open(GiftRemindDialogContext(GiftType::Hint, 0, true, ""));
    // Pressed through the button itself, which also proves that Show() attached the handler.
    hint->watchVideoBtn->onClick.Invoke();
    Step();
    EXPECT_EQ(Count(EventName::EVENT_USE_HINT), 1);
    EXPECT_EQ(Count(EventName::EVENT_CLOSE_DIALOG), 1);
    // Using the hint settles the notice first, so closing it must not hand out a free hint as
    // well.
    EXPECT_EQ(Count(EventName::EVENT_GET_FREE_HINT), 0);

    // A ball from a notification is put on at once and play starts.
    GiftRemindDialog* ball =
        Open(GiftRemindDialogContext(GiftType::Ball, BallType::Ball7, true, ""));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->btnText->text, "USE NOW");
    // The picture must be the ball the notification named, not the one in use before the claim.
    EXPECT_EQ(ball->image->sprite, BallManager::GetBallSprite(BallType::Ball7));
    ball->OnPositiveButtonClick();
    Step();
    EXPECT_EQ(BallManager::Instance().CurrentBallType(), BallType::Ball7);
    EXPECT_EQ(Count(EventName::EVENT_START_GAME), 1);

    // The result page's gift goes on to the next level however it closes.
    for (Closer closer : {Closer::Claim, Closer::CloseButton, Closer::BackKey}) {
        // With only a type, a flag and a source, the flag is the next-level one.
        GiftRemindDialog* gift = Open(GiftRemindDialogContext(GiftType::InkColor, true, ""));
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->remindText->text, "You've got this color");
        CloseBy(gift, closer);
        // Sent from Close() and not from a button handler, which is why all three ways give it
        // exactly once.
        EXPECT_EQ(Count(EventName::EVENT_GO_NEXT_LEVEL), 1);
    }
}

}  // namespace
}  // namespace bm
