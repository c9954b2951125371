/*
 * Fills the dialog shown at a chapter's end, plays its entrance and pays out its coins. Show reads
 * the context, lets one of two branches set the buttons and areas, then animates the result and
 * subscribes to the reward video's events. Those events drive the video button and, once a
 * rewarded video has closed, a coin flight. The first-clear coins leave by a delayed flight or are
 * credited directly if the dialog goes first; firstClearCoinsPending lets just one of the two
 * happen.
 */
#include "screens/chapter_clear_dialog.h"

#include <algorithm>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/attention_pulse.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/star_progress_setter.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"
#include "rewards/coin_setter.h"
#include "screens/chapter_unlock.h"

namespace bm {
namespace {

// Camera-bound canvases draw 100 reference units to a world unit.
constexpr float kWorldUnit = 100;

template <class C>
void SetShown(const Weak<C>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
void SetShown(const Weak<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A missing part yields the origin, so a coin flight still has a starting point.
Vec3 PositionOf(const Weak<GameObject>& o) {
    return o ? o->transform().position() : Vec3{0, 0, 0};
}

AppHintRewardAd& Placement() {
    return AppHintRewardAd::ChapterReward();
}

}  // namespace

void ChapterClearDialog::Fields(FieldReader& f) {
    f("titleText", titleText)("statusText", statusText)("lockImage", lockImage);
    f("lockedIcon", lockedIcon)("unlockedIcon", unlockedIcon)("starProgress", starProgress);
    f("messageText", messageText)("continueBtn", continueBtn)("continueBigBtn", continueBigBtn);
    f("reviewBtn", reviewBtn)("reviewText", reviewText)("nextByCoinBtn", nextByCoinBtn);
    f("coinCostText", coinCostText)("topArea", topArea)("topArea2", topArea2);
    f("bottomArea", bottomArea)("winArea", winArea)("failArea", failArea);
    f("watchVideoBtn", watchVideoBtn)("videoImage", videoImage);
    f("watchVideoLoading", watchVideoLoading)("coinImage", coinImage)("rewardText", rewardText);
    f("defaultRewardImage", defaultRewardImage);
}

void ChapterClearDialog::Show() {
    Dialog::Show();
    CoinSetter::isPositionRight = true;
    // Without a context an empty one stands in, because ShowStarsMissing dereferences
    // dialogContext unchecked.
    if (!dialogContext) dialogContext.emplace(ChapterInfo{}, false, 0, 0, 0);
    const ChapterClearDialogContext& c = *dialogContext;
    int id = c.ChapterInfo.id;
    if (titleText) titleText->text = LocalizedText::Text("chapter") + " " + std::to_string(id);
    if (starProgress)
        starProgress->UpdateProgressInfo(true, c.StarCount, c.StarCount + c.ExtraStarCount);
    // The branch has to run before PlayEntrance and the load check below, as both look at whether
    // it left watchVideoBtn active.
    if (c.IsToNextChapter)
        ShowCleared(id);
    else
        ShowStarsMissing(id);
    PlayEntrance();
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::CHAPTER_REWARD_VIDEO_LOADED, this,
                         &ChapterClearDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::CHAPTER_REWARD_VIDEO_REWARDED, this,
                         &ChapterClearDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::CHAPTER_REWARD_VIDEO_CLOSED, this,
                         &ChapterClearDialog::OnVideoClosed);
    listening = true;
    // Nothing else asks for this placement's video: without a load the button would never wake.
    if (watchVideoBtn && watchVideoBtn->gameObject()->activeSelf() && !Placement().IsLoaded())
        Placement().LoadAd();
    // A video loaded before the listeners were added is found by this query; later loads arrive
    // through OnVideoLoaded.
    SetVideoState(VideoController::Instance().IsLoaded(&Placement()));
}

void ChapterClearDialog::ShowCleared(int id) {
    if (lockImage) lockImage->sprite = unlockedIcon;
    if (statusText) statusText->text = LocalizedText::Text("unlocked");
    if (messageText) {
        messageText->fontSize = 60;
        messageText->text = LocalizedText::Text("congratulations") + "!";
    }
    SetShown(reviewBtn, false);
    SetShown(nextByCoinBtn, false);
    // Chapter 2 gets the big continue button alone, later chapters the normal one plus the video
    // offer.
    SetShown(continueBtn, id > 2);
    SetShown(watchVideoBtn, id > 2);
    SetShown(continueBigBtn, id == 2);
    SetShown(failArea, false);
    // With 3 as the highest rewarded chapter, clearing 4 is a first clear (3 < 4); showing the
    // dialog for 4 again is not (4 < 4).
    bool firstClear = GameRecord::MaxRewardReceivedChapter() < id;
    if (firstClear) {
        rewardAfterVideo = 300;
        // Recorded before the coins are paid, so from here on the pending flag alone tells that
        // they are still owed; Close and OnDestroy settle it.
        GameRecord::SetMaxRewardReceivedChapter(id);
        firstClearCoinsPending = true;
        Timer::Schedule(
            kFirstClearDelay, [this] { StartFirstClearFlight(); }, this);
    }
    SetShown(winArea, firstClear);
    // Has to follow the first-clear branch, which raises the video reward: "+300" then, otherwise
    // the initial "+200".
    if (rewardText) rewardText->text = "+" + std::to_string(rewardAfterVideo);
}

void ChapterClearDialog::ShowStarsMissing(int id) {
    const ChapterClearDialogContext& c = *dialogContext;
    if (lockImage) lockImage->sprite = lockedIcon;
    if (statusText) statusText->text = LocalizedText::Text("need_more_stars");
    if (messageText) {
        messageText->fontSize = 32;
        messageText->text =
            LocalizedText::Format("x_stars_to_unlock", c.StarCount + c.ExtraStarCount);
    }
    SetShown(reviewBtn, true);
    if (reviewText) reviewText->text = LocalizedText::Format("review_chapter_x", id - 1);
    // Kept in the member because OnUnlockWithCoinButtonClicked later charges this same amount.
    costCoin = ChapterUnlock::CostOf(c.ExtraStarCount);
    // After the last chapter there is nothing to buy.
    bool offered = costCoin > 0 && ChapterUnlock::NextChapter(c.ChapterInfo);
    SetShown(nextByCoinBtn, offered);
    if (nextByCoinBtn) nextByCoinBtn->interactable = true;
    if (coinCostText) coinCostText->text = std::to_string(costCoin);
    SetShown(continueBtn, false);
    SetShown(watchVideoBtn, false);
    SetShown(failArea, true);
    SetShown(winArea, false);
}

void ChapterClearDialog::PlayEntrance() {
    entrance = Sequence::Create();
    struct Part {
        const Weak<RectTransform>& area;
        float from;
        float seconds;
    };
    // Each area is moved off its resting place and tweened back to it, so the resting position is
    // read first: a topArea resting at y 100 starts at 100 + 5 * 100 = 600. The tweens all start
    // at time 0, and OutBack overshoots a little before settling.
    for (const Part& p :
         {Part{topArea, 5, 0.4f}, Part{topArea2, 5, 0.5f}, Part{bottomArea, -5, 0.4f}}) {
        if (!p.area) continue;
        Vec2 at = p.area->anchoredPosition();
        p.area->SetAnchoredPosition({at.x, at.y + p.from * kWorldUnit});
        auto back = Tweens::AnchorPosY(*p.area, at.y, p.seconds);
        back->SetEase(Ease::OutBack);
        entrance->Insert(0, back);
    }
    entrance->SetUnscaledTime().SetLink(gameObject());
    if (watchVideoBtn && watchVideoBtn->gameObject()->activeSelf()) PulseVideoButton();
}

// Needs a live watchVideoBtn, which PlayEntrance checks first. The handle is kept so that Close
// can kill the pulse.
void ChapterClearDialog::PulseVideoButton() {
    videoPulse = AttentionPulse(watchVideoBtn->transform(), 1.8f);
    videoPulse->SetUnscaledTime().SetLink(watchVideoBtn->gameObject());
}

// Keeps the button and its pictures in step: ready means clickable with videoImage, not ready
// means disabled with watchVideoLoading.
void ChapterClearDialog::SetVideoState(bool ready) {
    if (watchVideoBtn) watchVideoBtn->interactable = ready;
    SetShown(videoImage, ready);
    SetShown(watchVideoLoading, !ready);
}

// Runs from the timer. The flag is cleared before the flight starts so that a later Close or
// OnDestroy does not credit the same 50 coins again; if they were settled already, nothing flies.
void ChapterClearDialog::StartFirstClearFlight() {
    if (!firstClearCoinsPending) return;
    firstClearCoinsPending = false;
    AddCoinsAnimation::AddCoins(kFirstClearCoins, PositionOf(defaultRewardImage), true);
}

// Called by both Close and OnDestroy; whichever comes first clears the flag, so the other adds
// nothing.
void ChapterClearDialog::SettleFirstClearCoins() {
    if (!firstClearCoinsPending) return;
    firstClearCoinsPending = false;
    GameRecord::AddCoins(kFirstClearCoins);
}

void ChapterClearDialog::OnContinueButtonClicked() {
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel() + 1, true);
    GameRecord::retryCount = 0;
    Close();
}

void ChapterClearDialog::OnReviewButtonClicked() {
    SceneNavigator::GotoLevelList(false, GameRecord::CurrentLevel());
    Close();
}

void ChapterClearDialog::OnBackClicked() {
    OnReviewButtonClicked();
}

void ChapterClearDialog::OnUnlockWithCoinButtonClicked() {
    if (!dialogContext || dialogContext->IsToNextChapter) return;
    // Closes after a completed purchase only; when coins are short the shop opens and this dialog
    // stays for another try.
    if (ChapterUnlock::BuyNextChapterOrShop(dialogContext->ChapterInfo, costCoin)) Close();
}

void ChapterClearDialog::OnVideoButtonClicked() {
    if (!VideoController::Instance().TryLookVideo(Placement())) PlatformUtils::showToastNoAds();
}

void ChapterClearDialog::OnVideoLoaded(const AppEvent<>&) {
    SetVideoState(true);
}

// Only notes the reward; the coins wait for OnVideoClosed, which relies on this event having come
// first.
void ChapterClearDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    isRewarded = true;
}

void ChapterClearDialog::OnVideoClosed(const AppEvent<>&) {
    if (!isRewarded) {
        // Stays disabled until the next CHAPTER_REWARD_VIDEO_LOADED event calls
        // SetVideoState(true).
        if (watchVideoBtn) watchVideoBtn->interactable = false;
        return;
    }
    isRewarded = false;
    // With the flag reset and the button hidden, the offer is gone once its reward is paid.
    SetShown(watchVideoBtn, false);
    AddCoinsAnimation::AddCoins(rewardAfterVideo, PositionOf(coinImage), true);
}

void ChapterClearDialog::Close() {
    SettleFirstClearCoins();
    if (entrance) entrance->Kill();
    if (videoPulse) videoPulse->Kill();
    Dialog::Close();
}

void ChapterClearDialog::OnDestroy() {
    SettleFirstClearCoins();
    // The bus is reached through Reg, so removal is skipped once Reg is gone, and also when Show
    // never subscribed.
    if (!listening || !Reg::exists()) return;
    listening = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::CHAPTER_REWARD_VIDEO_LOADED, this,
                            &ChapterClearDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::CHAPTER_REWARD_VIDEO_REWARDED, this,
                            &ChapterClearDialog::OnVideoRewarded);
    bus.RemoveEventListener(EventName::CHAPTER_REWARD_VIDEO_CLOSED, this,
                            &ChapterClearDialog::OnVideoClosed);
}

}  // namespace bm
