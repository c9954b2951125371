/*
 * Runs one guide step as a modal dialog. Show picks the button for the step's type, puts the hand
 * and mask over it, starts the store's guided purchases if the step has them, then holds game time
 * and listens for the close signal. Play, OnShowDialog and that signal all end in Close, which
 * stops the store's guide before announcing a finished upgrade step. OnDestroy gives back the hold
 * and the listener.
 */
#include "stage/stage_guide_dialog.h"

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/eased.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "stage/booster_button.h"
#include "stage/stage_upgrade_button.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

// Length of the guided run handed to the store, the same for item and stickman steps.
constexpr int kGuidedPurchases = 5;

template <class W>
void ShowWidget(const W& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

void ShowObject(const Weak<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null for an unset widget, so callers must test the result.
template <class W>
RectTransform* RectOf(const W& widget) {
    return widget ? widget->gameObject()->template GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The pointing hand.

void StageGuide::Fields(FieldReader& f) {
    f("handImage", handImage)("bgMaskTransform", bgMaskTransform);
    f("normalHand", normalHand)("pressedHand", pressedHand);
}

void StageGuide::Start() {
    if (RectTransform* hand = RectOf(handImage)) initY = hand->anchoredPosition().y;
}

// The target's anchored position is copied without conversion, so hand, mask and target must share
// a parent space and anchors. A target at (100, 300) puts the hand at (180, 210) and the mask at
// (100, 300). Without a target both stay where they were.
void StageGuide::SetGuideType(StageGuideType, RectTransform* target) {
    if (!target) return;
    Vec2 p = target->anchoredPosition();
    if (RectTransform* hand = RectOf(handImage)) {
        hand->SetAnchoredPosition({p.x + 80, p.y - 90});
        initY = hand->anchoredPosition().y;
    }
    if (bgMaskTransform) bgMaskTransform->SetAnchoredPosition(p);
}

void StageGuide::StarAnim() {
    StopAnim();
    // Real time: the guide holds game time at 0.
    if (bgMaskTransform) {
        Transform& mask = bgMaskTransform->transform();
        // A killed pulse can leave the scale midway; the loop goes from 1 to 1.2 and back in 1.2
        // s.
        mask.SetLocalScale({1, 1, 1});
        maskAnim = Sequence::Create();
        maskAnim->Append(Eased(Tweens::Scale(mask, 1.2f, 0.6f), Ease::OutBack))
            .Append(Eased(Tweens::Scale(mask, 1, 0.6f), Ease::OutBack));
        maskAnim->SetLoops(-1).SetUnscaledTime().SetLink(mask.gameObject());
    }
    RectTransform* hand = RectOf(handImage);
    if (!hand) return;
    initY = hand->anchoredPosition().y;
    UiImage* image = handImage.Get();
    // From a height of 210 the hand moves to 214 and back in 1.2 s, changing sprite at each end.
    // The callbacks hold raw pointers, so the sequence must not outlive either owner: SetLink ties
    // it to the image's object, and OnDestroy kills it with this component.
    handAnim = Sequence::Create();
    handAnim->Append(Tweens::AnchorPosY(*hand, initY + 4, 0.6f))
        .AppendCallback([this, image] {
            if (!pressedHand.empty()) image->sprite = pressedHand;
        })
        .Append(Tweens::AnchorPosY(*hand, initY, 0.6f))
        .AppendCallback([this, image] {
            if (!normalHand.empty()) image->sprite = normalHand;
        });
    handAnim->SetLoops(-1).SetUnscaledTime().SetLink(hand->gameObject());
}

void StageGuide::StopAnim() {
    if (maskAnim) maskAnim->Kill();
    maskAnim.reset();
    // With no hand sequence the object stays shown; the StopAnim at the start of a first StarAnim
    // relies on this.
    if (!handAnim) return;
    handAnim->Kill();
    handAnim.reset();
    gameObject()->SetActive(false);
}

// The dialog.

void StageGuideDialog::Fields(FieldReader& f) {
    f("guideImage", guideImage)("itemUpgradeButton", itemUpgradeButton);
    f("stickmanUpgradeButton", stickmanUpgradeButton)("boosterButton", boosterButton);
    f("thinkBox", thinkBox)("thinkItemImage", thinkItemImage);
    f("thinkAccessoryImage", thinkAccessoryImage)("tipTransform", tipTransform);
    f("playButton", playButton)("playLevel", playLevel);
}

void StageGuideDialog::Show() {
    Dialog::Show();
    // Without a context the controller is null and type() falls back to Play.
    StageController* controller = dialogContext ? dialogContext->StageController.Get() : nullptr;
    if (itemUpgradeButton) itemUpgradeButton->stageController = controller;
    if (stickmanUpgradeButton) stickmanUpgradeButton->stageController = controller;
    StageGuideType t = type();
    stageGuide = guideImage ? guideImage->GetComponent<StageGuide>() : nullptr;
    if (stageGuide) {
        // The three Play types keep this default; each other type replaces it below.
        RectTransform* target = RectOf(playButton);
        if (t == StageGuideType::ItemUpgrade) target = RectOf(itemUpgradeButton);
        if (t == StageGuideType::StickmanUpgrade) target = RectOf(stickmanUpgradeButton);
        if (t == StageGuideType::Boost) target = RectOf(boosterButton);
        stageGuide->SetGuideType(t, target);
        stageGuide->StarAnim();
    }
    if (playLevel)
        playLevel->text = Format("{0}", GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()));
    bool play = t == StageGuideType::Play || t == StageGuideType::SecondPlay ||
                t == StageGuideType::ThirdPlay;
    ShowWidget(playButton, play);
    ShowWidget(itemUpgradeButton, t == StageGuideType::ItemUpgrade);
    ShowWidget(stickmanUpgradeButton, t == StageGuideType::StickmanUpgrade);
    ShowWidget(boosterButton, t == StageGuideType::Boost);
    if (playButton) playButton->onClick.AddListener(this, &StageGuideDialog::OnPlayClicked);
    ShowWidget(tipTransform, false);

    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (t == StageGuideType::ItemUpgrade && store) {
        auto offer = store->GetCurrentUpgradeItem();
        store->StartItemUpgradeGuide(kGuidedPurchases);
        if (itemUpgradeButton)
            itemUpgradeButton->SetContent(offer, StageUpgradeButtonType::ItemUpgrade, true);
        ShowWidget(tipTransform, true);
        ShowObject(thinkBox, true);
        ShowObject(thinkItemImage, true);
    } else if (t == StageGuideType::StickmanUpgrade && store) {
        auto offer = store->GetCurrentStickmanUpgradeItem();
        store->StartStickUpgradeGuide(kGuidedPurchases);
        if (stickmanUpgradeButton)
            stickmanUpgradeButton->SetContent(offer, StageUpgradeButtonType::StickmanUpgrade, true);
        ShowObject(thinkBox, true);
        ShowObject(thinkAccessoryImage, true);
    } else if (t == StageGuideType::Boost && boosterButton) {
        boosterButton->SetIsFromGuide(true);
    }
    if (tipTransform) {
        // The tip slides in to its own place from 1080 units to the left: at x = 40 it starts at
        // -1040 and arrives after 0.25 s.
        Vec2 at = tipTransform->anchoredPosition();
        tipTransform->SetAnchoredPosition({at.x - 1080, at.y});
        tipSlide = Tweens::AnchorPosX(*tipTransform, at.x, 0.25f);
        tipSlide->SetUnscaledTime();
    }
    // The hold lasts until OnDestroy, not just until Close. The two flags record what was taken,
    // so a dialog destroyed before Show gives nothing back.
    PauseHolds::Hold(this);
    holding_ = true;
    Reg::Get().OnGuideDialogClose.AddListener(this, &StageGuideDialog::Close);
    listening_ = true;
}

void StageGuideDialog::OnPlayClicked() {
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_START_GAME);
    SoundHelper::Button();
    Close();
}

void StageGuideDialog::OnShowDialog(const AppEvent<StageGuideType>& e) {
    // Both values are copied before Close because the delayed callback must not reach back into
    // this dialog. The controller travels as a weak reference, so a stage destroyed during the
    // delay arrives as null.
    StageGuideType next = e.data();
    Weak<bm::StageController> controller =
        dialogContext ? dialogContext->StageController : Weak<bm::StageController>();
    Close();
    // The store owns the delay: it outlives this dialog and dies with the stage.
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store) {
        Log::Warning("stage guide: no stage store to open the next step on");
        return;
    }
    Timer::Schedule(
        kReopenDelay,
        [next, controller] {
            DialogUtil::ShowDialogWithContext(kName,
                                              StageGuideDialogContext(next, controller.Get(), ""));
        },
        store);
}

void StageGuideDialog::Close() {
    // Set before any other work, so a listener that calls Close again, or OnPlayClicked after its
    // event already closed the step, cannot finish it twice.
    if (closing_) return;
    closing_ = true;
    StageGuideType t = type();
    // However the step ends (its last purchase or the back key), the leftover guide count must
    // not stay on the home screen's badge.
    if (StickUpgradeManager* store = StickUpgradeManager::Instance()) {
        if (t == StageGuideType::ItemUpgrade) store->StopItemUpgradeGuide();
        if (t == StageGuideType::StickmanUpgrade) store->StopStickUpgradeGuide();
    }
    Dialog::Close();
    // Announced after Dialog::Close, so a listener that opens the next step does so with this one
    // already closed. Play and Boost steps announce nothing here.
    if (t == StageGuideType::ItemUpgrade) {
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_GUIDE_ITEM_UPGRADE_FINISHED);
        Reg::Get().OnRefreshUpgradeButton.Invoke();
    } else if (t == StageGuideType::StickmanUpgrade) {
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_GUIDE_STICKMAN_UPGRADE_FINISHED);
        Reg::Get().OnRefreshUpgradeButton.Invoke();
    }
}

void StageGuideDialog::OnDestroy() {
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
    if (stageGuide) stageGuide->StopAnim();
    // Reg can be gone before this dialog when everything is torn down, hence the check before Get.
    if (listening_ && Reg::exists())
        Reg::Get().OnGuideDialogClose.RemoveListener(this, &StageGuideDialog::Close);
    listening_ = false;
}

}  // namespace bm
