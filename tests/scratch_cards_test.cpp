// The scratch cards over a level: a card opens once the finger has cleared most of its centre
// and not before, pays its prize once, and the dream card's video mask keeps the finger off it
// until a video has been watched.
#include <gtest/gtest.h>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/ink_color_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scratch_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/eraser_texure.h"
#include "rewards/gift_remind_dialog.h"
#include "rewards/scratcher_card_item.h"
#include "rewards/scratcher_dialog.h"
#include "screens/win_page_dialog.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Plays the scratch cards with simulated finger strokes and checks what they uncover and pay.
// Begin() starts a level with no coins, Open() puts the card dialog on the stack, and Rub()
// strokes a cover at the point CentreOf() works out. The tests then read the card's own state, the
// coin count and the other dialogs on the stack. Video results are fed in as events on the shared
// dispatcher. Coins, levels and the dialog stack are global, so tests that loop over cases have to
// close what they opened before the next turn.
class ScratchCardsTest : public GameScenesFixture {
protected:
    // The stored level is five above the displayed one: display level 3 is stored as 8, just as 17
    // is stored as 22 further down. Coins are zeroed after the level has opened, so later checks
    // can compare against exact amounts.
    void Begin(int display = 3) {
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        GameRecord::SetCoinsVolume(0);
        GameRecord::SetCurrentLevel(display + 5);
        GameRecord::SetMaxPassedLevel(display + 5);
    }
    // Returns null when the dialog did not get onto the stack, so callers assert on the result
    // before using it.
    ScratcherDialog* Open(bool free) {
        DialogUtil::ShowDialogWithContext(ScratcherDialog::kName,
                                          ScratcherDialogContext(false, free));
        StepsFor(0.7f);  // the panel pops in
        return Cards();
    }
    // Searches by type and gives null when no card dialog is open, which is also how the tests
    // prove that it has closed.
    static ScratcherDialog* Cards() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* s = dynamic_cast<ScratcherDialog*>(d)) return s;
        return nullptr;
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // The cover's centre in reference pixels.
    static Vec2 CentreOf(ScratcherCardItem* card) {
        Vec3 p = card->eraser->gameObject()->transform().position();
        // World units become reference pixels at 100 per unit, measured from the screen centre
        // (540, 960), with y turned to point down. A cover at (1, 2) gives (640, 760).
        return {540 + p.x * 100, 960 - p.y * 100};
    }
};

TEST_F(ScratchCardsTest, ACardOpensOnceMostOfItsCentreIsClearAndPaysOnce) {
    Begin();
    ScratcherDialog* dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    ScratcherCardItem* lucky = dialog->luckyCardItem.Get();
    ASSERT_NE(lucky, nullptr);
    EXPECT_FALSE(lucky->Masked()) << "the lucky card is free";
    EXPECT_TRUE(dialog->dreamCardItem->Masked()) << "the dream card waits for a video";
    // The test does not choose this gift, so the checks below branch on it. The gift and the boost
    // count are read before scratching because the prize changes the count.
    GiftType gift = lucky->CurGiftType();
    int boosts = CPlayerPrefs::GetFreeBoostTimes();
    Vec2 c = CentreOf(lucky);
    // The last two arguments select a part of the full sweep: 0 to 5 clears about half the centre
    // and 5 to 11 the rest.
    Rub(c.x, c.y, 0, 5);
    EXPECT_FALSE(lucky->eraser->Done()) << "half the centre is not enough";
    // The cover is 380 by 380, or 144400 pixels. This lower bound shows that the strokes landed,
    // so the card stayed shut for lack of clearing and not because the finger missed.
    EXPECT_GT(lucky->eraser->Mask()->CountClear(0, 0, 380, 380), 10000) << "the finger did scratch";
    // The wait gives a wrongly early prize time to reach the coin count before it is checked.
    StepsFor(2);
    EXPECT_EQ(Coins(), 0);
    Rub(c.x, c.y, 5, 11);
    Rub(c.x, c.y, 5, 6);  // the stamp after the centre is clear opens the card
    ASSERT_TRUE(lucky->eraser->Done());
    EXPECT_EQ(lucky->eraser->Mask()->CountClear(0, 0, 380, 380), 380 * 380) << "the cover is gone";
    EXPECT_TRUE(lucky->HandedOut());
    EXPECT_FALSE(dialog->dreamCardItem->HandedOut()) << "the other card keeps its prize";
    StepsFor(3);
    // Coins are compared exactly because Begin() left none. A gift that is neither coins nor
    // boosts skips both branches and still goes through the pays-once check below.
    if (gift == GiftType::Coin_200_300 || gift == GiftType::Coin_300_500) {
        EXPECT_EQ(Coins(), lucky->RewardCoin());
    }
    if (gift == GiftType::Boost1 || gift == GiftType::Boost2) {
        int won = gift == GiftType::Boost1 ? 1 : 2;
        EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), boosts + won);
        // The boosts' reward card comes over the cards; its claim button only closes it.
        StageItemUpgradedDialog* card = nullptr;
        for (Dialog* d : Dialog::StackEntries())
            if (auto* found = dynamic_cast<StageItemUpgradedDialog*>(d)) card = found;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->descText->text, "Boost X" + std::to_string(won));
        EXPECT_EQ(card->buttonText->text, "CLAIM");
        card->OnButtonClicked();
        Steps(2);
    }
    // Taken after the prize has settled and any reward card is closed, so a second payment from
    // rubbing the open card again would show as a difference.
    int paid = Coins();
    Rub(c.x, c.y, 0, 2);
    StepsFor(3);
    EXPECT_EQ(Coins(), paid) << "paid once";
    EXPECT_EQ(Cards(), dialog) << "the dialog stays open for the player to close";
    dialog->OnCloseClicked();
    Steps(2);
    EXPECT_EQ(Cards(), nullptr);
    // Closing the dialog must leave the game running at normal speed.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ScratchCardsTest, TheDreamCardScratchesOnlyAfterAWatchedVideo) {
    Begin();
    ScratcherDialog* dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    ScratcherCardItem* dream = dialog->dreamCardItem.Get();
    Vec2 c = CentreOf(dream);
    // The same full sweep opens an unmasked card, so a count of zero can only come from the mask.
    Rub(c.x, c.y, 0, 11);
    EXPECT_EQ(dream->eraser->Mask()->CountClear(0, 0, 380, 380), 0)
        << "the mask keeps the finger off";
    auto& bus = Reg::Get().EventDispatcher;
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
    EXPECT_TRUE(dream->Masked()) << "a video closed early leaves the mask";
    // The reward has to come before the close. The close alone, tried just above, leaves the mask
    // in place, and the pair in this order lifts it.
    bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
    EXPECT_FALSE(dream->Masked());
    Rub(c.x, c.y, 0, 11);
    // As with the lucky card, one more stroke is needed once the centre is clear, because that
    // stroke opens it.
    Rub(c.x, c.y, 5, 6);
    EXPECT_TRUE(dream->eraser->Done());
    EXPECT_TRUE(dream->HandedOut());
    EXPECT_FALSE(dialog->luckyCardItem->HandedOut());
}

TEST_F(ScratchCardsTest, AFreeDialogNeedsNoVideoAndAWideScreenOffersOneCard) {
    struct Case {
        int width, height;
        bool free;
        bool dreamShown;
    };
    // The first screen has a width to height ratio of 0.5625 and the second 0.75, which is wide
    // enough to drop the dream card.
    for (Case s : {Case{1080, 1920, true, true}, Case{1536, 2048, false, false}}) {
        SCOPED_TRACE(s.width);
        // Set before the dialog opens, so that its choice between one card and two sees the new
        // size.
        Screen::Set(s.width, s.height, 420);
        Begin();
        ScratcherDialog* dialog = Open(s.free);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->dreamCardItem->gameObject()->activeSelf(), s.dreamShown);
        // The mask follows the free flag alone: on the wide screen the dream card is hidden, yet
        // it still counts as masked.
        EXPECT_EQ(dialog->dreamCardItem->Masked(), !s.free);
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CLOSE_DIALOG);
        Steps(2);
        EXPECT_EQ(Cards(), nullptr) << "\"close_dialog\" closes it";
    }
    // The screen size is static state, so the usual size is put back for the tests that follow.
    Screen::Set(1080, 1920, 420);
}

TEST_F(ScratchCardsTest, TheFirstPassOfDisplayLevel17GivesTheCardsFree) {
    struct Case {
        bool firstPass;
        bool free;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.firstPass);
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        GameRecord::SetCurrentLevel(22);
        // A first pass is when the highest passed level equals the current one, here 22. With 30
        // the player has already been further, so the level is a replay and the cards cost a
        // video.
        GameRecord::SetMaxPassedLevel(c.firstPass ? 22 : 30);
        WinPageDialogContext context(true, 40, 0, 2, false, false, false, GiftType::ScratchCard,
                                     nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        WinPageDialog* page = nullptr;
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) page = p;
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->CurGiftType(), GiftType::ScratchCard);
        EXPECT_TRUE(page->scratcherEntry->gameObject()->activeSelf());
        EXPECT_EQ(page->IsRewardBtnFree(), c.free);
        EXPECT_EQ(page->scratcherEntryVideoImage->activeSelf(), !c.free);
        if (!c.free) {
            // On the paid path the video is reported as loaded before the click and as watched
            // after it. The free path sends no video events at all, so its dialog must open from
            // the click alone.
            Reg::Get().EventDispatcher.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
        }
        page->scratcherEntry->onClick.Invoke();
        if (!c.free) {
            auto& bus = Reg::Get().EventDispatcher;
            bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
            bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
        }
        Steps(2);
        ScratcherDialog* cards = Cards();
        ASSERT_NE(cards, nullptr);
        // The free state has to travel from the win page into the dialog's context, where it also
        // decides the dream card's mask.
        EXPECT_EQ(cards->dialogContext->IsRewardFree, c.free);
        EXPECT_EQ(cards->dreamCardItem->Masked(), !c.free)
            << "the page's video opens the dialog; the dream card asks for its own";
        // The next turn starts the game and opens level 1 again, so no dialog or level may be left
        // over from this one.
        Dialog::ClearAllDialogs();
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
    }
}

TEST_F(ScratchCardsTest, BallAndInkCardsSelectTheirGiftAndTheCoinVariantsPayTheirExtraCoins) {
    struct Case {
        GiftType gift;
        bool ball;
        bool extraCoins;
        bool shopEntry;
    };
    // Among these gifts the plain ink colour is the one that leaves the shop entry off. Ink with
    // coins turns it on, as both ball gifts do.
    for (Case c :
         {Case{GiftType::Ball, true, false, true}, Case{GiftType::InkColor, false, false, false},
          Case{GiftType::Ball_RandomCoin, true, true, true},
          Case{GiftType::Ink_RandomCoin, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.gift));
        Begin();
        // This flag is global and an earlier turn may have set it, so it is cleared for the check
        // at the end to measure this card only.
        Reg::Get().isShowShopEntryInGamePage = false;
        ScratcherDialog* dialog = Open(false);
        ASSERT_NE(dialog, nullptr);
        ScratcherCardItem* lucky = dialog->luckyCardItem.Get();
        // Replaces the gift the dialog dealt with the one under test. It must come before the
        // scratching, which hands the gift out.
        lucky->SetCardInfo(c.gift, false);
        // The exact ball or colour is read back from the card, so the test holds whichever one the
        // card picked.
        std::string sprite = c.ball ? BallManager::GetBallSprite(lucky->GiftBall())
                                    : BottleShopItem::GetBottleSprite(lucky->GiftColor());
        EXPECT_EQ(lucky->image->sprite, sprite);
        EXPECT_EQ(lucky->randomCoinImage->gameObject()->activeSelf(), c.extraCoins);
        EXPECT_EQ(lucky->addImage->activeSelf(), c.extraCoins) << "the plus sign";
        if (c.extraCoins) {
            // The extra amount lies from 100 up to and including 199, and the label must show the
            // same number that is paid later.
            EXPECT_GE(lucky->RewardCoin(), 100);
            EXPECT_LT(lucky->RewardCoin(), 200);
            EXPECT_EQ(lucky->randomCoinText->text, "+" + std::to_string(lucky->RewardCoin()));
            auto x = [](Component* part) {
                return part->gameObject()->GetComponent<RectTransform>()->anchoredPosition().x;
            };
            // With extra coins the gift and the coin picture stand 100 to either side of the
            // middle, leaving room for the plus sign.
            EXPECT_EQ(x(lucky->image.Get()), -100);
            EXPECT_EQ(x(lucky->randomCoinImage.Get()), 100);
        }
        Vec2 centre = CentreOf(lucky);
        Rub(centre.x, centre.y, 0, 11);
        Rub(centre.x, centre.y, 5, 6);
        ASSERT_TRUE(lucky->HandedOut());
        StepsFor(3);
        // A ball or colour without extra coins must pay nothing at all.
        EXPECT_EQ(Coins(), c.extraCoins ? lucky->RewardCoin() : 0);
        if (c.ball) {
            // The gift must be the one in use, not merely owned.
            EXPECT_EQ(BallManager::Instance().CurrentBallType(), lucky->GiftBall());
        } else {
            EXPECT_EQ(InkColorManager::Instance().CurrentColorType(), lucky->GiftColor());
            EXPECT_EQ(CPlayerPrefs::GetInt("current_gift_color_type", 0),
                      static_cast<int>(lucky->GiftColor()));
        }
        EXPECT_EQ(Reg::Get().isShowShopEntryInGamePage, c.shopEntry);
        GiftRemindDialog* notice = nullptr;
        for (Dialog* d : Dialog::StackEntries())
            if (auto* g = dynamic_cast<GiftRemindDialog*>(d)) notice = g;
        ASSERT_NE(notice, nullptr) << "the gift notice tells of it";
        // The notice must carry the full gift type, so the coin variants stay distinct from the
        // plain ones.
        EXPECT_EQ(notice->dialogContext->Type, c.gift);
        EXPECT_FALSE(notice->dialogContext->IsGoNextLevel);
        EXPECT_EQ(Cards(), dialog) << "the cards stay open";
        Dialog::ClearAllDialogs();
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
    }
}

}  // namespace
}  // namespace bm
