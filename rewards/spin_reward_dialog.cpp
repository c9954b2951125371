/*
 * Runs a prize wheel on a 3 x 3 grid where the prize is decided first and the highlight then
 * travels to it. Show builds the cells and calls Spin, which draws a target and records it; Update
 * calls Step until the highlight stops there, and OnStop schedules GetReward. GetReward pays by
 * prize type, and AfterGetReward then offers a second spin or an OK button, or closes the wheel. A
 * second spin starts from the video events, not from the button click. prizePending is true from
 * draw to payout, and OnDestroy pays a prize that is still pending.
 */
#include "rewards/spin_reward_dialog.h"

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"
#include "rewards/gift_remind_dialog_context.h"
#include "rewards/rare_stickman_awards.h"
#include "rewards/spin_prize_journal.h"
#include "rewards/spin_prize_table.h"
#include "rewards/spin_reward_item.h"
#include "rewards/stage_prize_cards.h"

namespace bm {
namespace {

constexpr int kDoubleViewId = 7;
constexpr int kChallengeContinue2ViewId = 19;
// Cells of the 3 x 3 grid, in reference units.
constexpr float kCellPitch = 270;

struct VideoEvents {
    const char* loaded;
    const char* rewarded;
    const char* closed;
};

VideoEvents EventsFor(int viewId) {
    // Any id other than kDoubleViewId gets the second set of names. SpinAgainEnabled lets just the
    // two known ids subscribe, and Placement makes the same choice as here, so the three have to
    // change together.
    if (viewId == kDoubleViewId)
        return {EventName::DOUBLE_VIDEO_LOADED, EventName::DOUBLE_VIDEO_REWARDED,
                EventName::DOUBLE_VIDEO_CLOSED};
    return {EventName::CHALLENGE_CONTINUE2_VIDEO_LOADED,
            EventName::CHALLENGE_CONTINUE2_VIDEO_REWARDED,
            EventName::CHALLENGE_CONTINUE2_VIDEO_CLOSED};
}

}  // namespace

void SpinRewardDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("spinButton", spinButton)("spinOK", spinOK);
    f("closeButton", closeButton);
    f("loadingImage", loadingImage)("videoIconImage", videoIconImage);
    f("gridContainer", gridContainer)("itemPrefab", itemPrefab);
}

bool SpinRewardDialog::SpinAgainEnabled() const {
    return dialogContext && !dialogContext->DisableSpinAgain &&
           (dialogContext->ViewId == kDoubleViewId ||
            dialogContext->ViewId == kChallengeContinue2ViewId);
}

AppHintRewardAd& SpinRewardDialog::Placement() const {
    return dialogContext && dialogContext->ViewId == kDoubleViewId
               ? AppHintRewardAd::Double()
               : AppHintRewardAd::ChallengeContinue2();
}

void SpinRewardDialog::Show() {
    // Without a caller's context the one-argument constructor sets DisableSpinAgain and leaves
    // ViewId at 0: one spin and no video events. Later code dereferences dialogContext unchecked
    // and relies on this.
    if (!dialogContext) dialogContext.emplace(true);
    Dialog::Show();
    // A prize an earlier wheel left unpaid is paid before a new one is drawn.
    SpinPrizeJournal::SettleLeftover();
    itemValues = SpinPrizeTable::Build();
    Transform* grid = gridContainer ? &gridContainer->transform() : &transform();
    for (int i = 0; i < static_cast<int>(itemValues.size()); ++i) {
        GameObject* cell = itemPrefab.empty() ? nullptr : Templates::Instantiate(itemPrefab, grid);
        SpinRewardItem* item = cell ? cell->GetComponent<SpinRewardItem>() : nullptr;
        // A null entry is stored too, so that items and itemValues share the same index.
        items.emplace_back(item);
        if (!item) continue;
        // Cell 0 lands at (-270, 270), the top left, cell 4 at (0, 0) and cell 5 at (270, 0): the
        // row-by-row order that indexSortList expects.
        if (auto* rect = cell->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({(i % 3 - 1) * kCellPitch, (1 - i / 3) * kCellPitch});
        // The value goes in first, because SetHilightShowing ignores a cell whose type is still
        // Empty.
        item->SetItemValue(itemValues[i]);
        item->SetHilightShowing(false);
    }
    SetShown(spinButton, false);
    SetShown(spinOK, false);
    SetShown(closeButton, false);
    if (dialogContext->PopupWithAnimation && dialogContainer) {
        popIn = PopIn(dialogContainer->transform());
    }
    // Makes the first step wait a full switchDuration instead of counting from 0.
    lastTime = Time::realtimeSinceStartup();
    PauseHolds::Hold(this);
    Spin();
    if (SpinAgainEnabled()) ListenToVideos(true);
}

// Both directions derive the event names from ViewId, so it must not change while listening. The
// flag turns repeated calls into no-ops, and Reg::exists covers a teardown where the registry is
// already gone.
void SpinRewardDialog::ListenToVideos(bool on) {
    if (on == listening || !Reg::exists()) return;
    listening = on;
    auto& bus = Reg::Get().EventDispatcher;
    VideoEvents e = EventsFor(dialogContext ? dialogContext->ViewId : 0);
    if (on) {
        bus.AddEventListener(e.loaded, this, &SpinRewardDialog::OnVideoLoaded);
        bus.AddEventListener(e.rewarded, this, &SpinRewardDialog::OnVideoRewarded);
        bus.AddEventListener(e.closed, this, &SpinRewardDialog::OnVideoClosed);
    } else {
        bus.RemoveEventListener(e.loaded, this, &SpinRewardDialog::OnVideoLoaded);
        bus.RemoveEventListener(e.rewarded, this, &SpinRewardDialog::OnVideoRewarded);
        bus.RemoveEventListener(e.closed, this, &SpinRewardDialog::OnVideoClosed);
    }
}

// A guide spin takes the medium coin pack whatever the spin count. Otherwise the prize table may
// force the first spin, and with nothing forced the weights decide. The target must be a ring
// cell: it indexes itemValues unchecked, and the highlight never visits the centre, so a target of
// 4 would never stop the wheel.
void SpinRewardDialog::Spin() {
    SetShown(spinButton, false);
    SetShown(closeButton, false);
    std::optional<SpinRewardItemType> forced;
    if (dialogContext->IsGuideSpin)
        forced = SpinRewardItemType::CoinPackMedium;
    else if (spinTimes == 0)
        forced = SpinPrizeTable::ForcedFirstPrize();
    int target = forced ? SpinPrizeTable::FirstCellOf(itemValues, *forced)
                        : SpinPrizeTable::DrawByWeight(itemValues);
    // The prize is on disk before the wheel turns.
    SpinPrizeJournal::Record(itemValues[target]);
    prizePending = true;
    // Counted at the start, so GetReward sees 1 after the first spin and 2 after the second.
    ++spinTimes;
    SpinToItem(target);
}

// Leaves the selected indexes alone, so a second spin runs on from the cell where the first one
// stopped.
void SpinRewardDialog::SpinToItem(int target) {
    switchCount = 0;
    spinTargetIndex = target;
    switchDuration = DURATION;
    isSpinning = true;
}

// Takes at most one step a frame. Step sets lastTime to the current time, so a slow frame delays
// the highlight but skips no cell.
void SpinRewardDialog::Update() {
    double now = Time::realtimeSinceStartup();
    if (!isSpinning) {
        lastTime = now;
        return;
    }
    if (now - lastTime >= switchDuration) Step();
}

// The first 25 steps come 0.08 s apart; from the 26th on, each adds 0.025 s to the next wait.
// Stopping is allowed from the 36th step, when switchCount is 35, and follows within eight steps,
// one lap of the ring. In the first spin, step 36 is at ring position 35 % 8 = 3, which is cell 5,
// while a target of cell 2 is reached at step 43.
void SpinRewardDialog::Step() {
    selectedSortItemIndex = (selectedSortItemIndex + 1) % 8;
    selectedItemIndex = indexSortList[selectedSortItemIndex];
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (i != CenterIndex && items[i]) items[i]->SetHilightShowing(i == selectedItemIndex);
    SoundHelper::PlaySound("Spin");
    lastTime = Time::realtimeSinceStartup();
    if (switchCount >= 25) {
        switchDuration += 0.025f;
        if (switchCount >= 35 && selectedItemIndex == spinTargetIndex) {
            isSpinning = false;
            OnStop();
        }
    }
    ++switchCount;
}

void SpinRewardDialog::OnStop() {
    if (selectedItemIndex >= 0 && items[selectedItemIndex]) items[selectedItemIndex]->SetSelected();
    // prizePending stays true during this delay, so Closable still answers false and OnSpinClicked
    // does nothing.
    Timer::ScheduleRealtime(
        0.5f, [this] { GetReward(); }, this);
    SoundHelper::PlaySound("SpinFinish");
}

void SpinRewardDialog::GetReward() {
    using T = SpinRewardItemType;
    if (!prizePending) return;
    // Cleared before the payout, so that OnDestroy does not pay the same prize a second time.
    prizePending = false;
    SpinRewardItemValue& won = itemValues[spinTargetIndex];
    // Takes away the won prize's weight for the draw of a second spin.
    won.chance = 0;
    SpinRewardItem* cell = items[spinTargetIndex].Get();
    bool canSpinAgain = !dialogContext->DisableSpinAgain && spinTimes < 2;
    if (IsCoinPack(won.itemType)) {
        // The flight's credit saves the store, and with it the cleared entry.
        SpinPrizeJournal::ClearWithNextSave();
        Vec3 from = cell ? cell->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(won.itemValue, from, true);
        AfterGetReward(canSpinAgain, !canSpinAgain);
    } else if (won.itemType == T::DoubleCoins) {
        SpinPrizeJournal::PayAndClear(won);
        bool shown = DialogUtil::IsAvailable("GiftRemindDialog") &&
                     DialogUtil::ShowDialogWithContext(
                         "GiftRemindDialog",
                         GiftRemindDialogContext(GiftType::DoubleCoins, spinTimes > 1, ""));
        // Without the notice the player is told by the OK button's wait instead of a sudden close.
        AfterGetReward(canSpinAgain, !shown && !canSpinAgain);
    } else if (won.itemType == T::Booster1 || won.itemType == T::Booster2) {
        BoostReward(cell, UserStrategy::IsLuckyRewardBoost(), canSpinAgain);
    } else if (won.itemType == T::Stickman) {
        StickmanReward(canSpinAgain);
    } else {
        SpinPrizeJournal::Clear();
    }
}

// Pays before the card opens, so the card's callbacks just move the player on. With the guide, the
// button goes home and closes the wheel even if a spin was left. Sending the card back keeps the
// wheel open, with the spin-again buttons or, after the last spin, OK.
void SpinRewardDialog::BoostReward(SpinRewardItem* cell, bool showGuide, bool canSpinAgain) {
    const SpinRewardItemValue& won = itemValues[spinTargetIndex];
    SpinPrizeJournal::PayAndClear(won);
    if (showGuide) {
        CPlayerPrefs::SetBool(PrefKeys::IsShowBoostRewardGuide, true);
        CPlayerPrefs::Save();
    }
    // The wheel may be gone by the time the card is answered or after going home, so the callbacks
    // hold a weak reference and test it late.
    Weak<SpinRewardDialog> self(this);
    auto onButton = [self, showGuide, canSpinAgain] {
        if (showGuide) StagePrizeCards::GoHomeToBoostGuide();
        if (self) self->AfterGetReward(showGuide ? false : canSpinAgain, false);
    };
    auto onBack = [self, canSpinAgain] {
        if (self) self->AfterGetReward(canSpinAgain, !canSpinAgain);
    };
    int boosts = won.itemType == SpinRewardItemType::Booster1 ? 1 : 2;
    // A card that could not open counts as one sent back, so the player is not left without a
    // button.
    if (!StagePrizeCards::ShowBoostCard(boosts, cell ? cell->GetIconSprite() : "", showGuide,
                                        onButton, onBack))
        onBack();
}

// The journal entry is cleared by whichever Save comes next. That must stay after Unlock: a Save
// in between would drop the entry from disk before the stickman is unlocked.
void SpinRewardDialog::StickmanReward(bool canSpinAgain) {
    SpinPrizeJournal::ClearWithNextSave();
    std::shared_ptr<StickUpgradeItem> item = RareStickmanAwards::Award(false);
    if (!item) {
        CPlayerPrefs::Save();
        // Nothing is left to press otherwise: the player closes the wheel with OK.
        AfterGetReward(canSpinAgain, !canSpinAgain);
        return;
    }
    std::string sprite = RareStickmanAwards::Sprite ? RareStickmanAwards::Sprite(*item) : "";
    if (RareStickmanAwards::Unlock) RareStickmanAwards::Unlock(*item);
    CPlayerPrefs::Save();
    Weak<SpinRewardDialog> self(this);
    // The captured pointer keeps the item alive until the button passes it to the showcase.
    auto onButton = [self, item, canSpinAgain] {
        StagePrizeCards::GoHomeToShowcase(item);
        if (self) self->AfterGetReward(canSpinAgain, false);
    };
    auto onBack = [self, canSpinAgain] {
        if (self) self->AfterGetReward(canSpinAgain, !canSpinAgain);
    };
    if (!StagePrizeCards::ShowRareStickmanCard(sprite, onButton, onBack)) onBack();
}

// canSpinAgain takes precedence over showOK, and with both false the wheel closes. The spin button
// can be pressed once a video is loaded; until then the loading image stands in for the video
// icon, and OnVideoLoaded swaps them.
void SpinRewardDialog::AfterGetReward(bool canSpinAgain, bool showOK) {
    if (canSpinAgain) {
        SetShown(spinButton, true);
        SetShown(closeButton, true);
        bool ready = Placement().IsLoadedWhenShow();
        if (spinButton) spinButton->SetInteractable(ready);
        SetShown(loadingImage, !ready);
        SetShown(videoIconImage, ready);
    } else if (showOK) {
        SetShown(spinOK, true);
    } else {
        Close();
    }
}

// Asks for the video without spinning; OnVideoClosed does that once the reward is confirmed. The
// last prize's bounce is stopped here so its pointers are at rest before the highlight moves, and
// small coin packs lose their weight for the second draw.
void SpinRewardDialog::OnSpinClicked() {
    if (isSpinning || prizePending) return;
    if (selectedItemIndex >= 0 && items[selectedItemIndex]) items[selectedItemIndex]->Reset();
    for (auto& v : itemValues)
        if (v.itemType == SpinRewardItemType::CoinPackSmall) v.chance = 0;
    const SpinRewardDialogContext& c = *dialogContext;
    if (!c.DisableSpinAgain) {
        if (c.ViewId == kDoubleViewId)
            PlatformUtils::ReportRealTimeEvent(c.LogTag, "click",
                                               c.IsGuideSpin ? "guide_spin_again" : "spin_again");
        else
            PlatformUtils::ReportRealTimeEvent(c.LogTag, "spin_again", "click");
    }
    if (!VideoController::Instance().TryLookVideo(Placement())) PlatformUtils::showToastNoAds();
}

void SpinRewardDialog::OnVideoLoaded(const AppEvent<>&) {
    // While the button is hidden the event can be ignored, since AfterGetReward asks for readiness
    // itself when it shows the button.
    if (!spinButton || !spinButton->gameObject()->activeSelf()) return;
    spinButton->SetInteractable(true);
    SetShown(loadingImage, false);
    SetShown(videoIconImage, true);
}

// Just notes the reward. OnVideoClosed starts the spin and needs this event to have come first.
void SpinRewardDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void SpinRewardDialog::OnVideoClosed(const AppEvent<>&) {
    if (!isRewarded) return;
    // Used up before the next check, so a reward refused there cannot start a spin on a later
    // close.
    isRewarded = false;
    if (spinTimes >= 2 || isSpinning || prizePending) return;
    Spin();
    if (dialogContext->ViewId == kChallengeContinue2ViewId)
        PlatformUtils::ReportRealTimeEvent(dialogContext->LogTag, "spin_again_reward", "");
    else
        AnalyticsHelper::LogDoubleVideoAd();
}

void SpinRewardDialog::Close() {
    if (popIn) popIn->Kill();
    PauseHolds::Release(this);
    Dialog::Close();
}

void SpinRewardDialog::OnDestroy() {
    // Gone before the prize was handed out (a scene change): it is the player's all the same.
    if (prizePending) {
        prizePending = false;
        SpinPrizeJournal::PayAndClear(itemValues[spinTargetIndex]);
    }
    // Repeats the release in Close for a dialog destroyed without being closed.
    PauseHolds::Release(this);
    ListenToVideos(false);
}

}  // namespace bm
