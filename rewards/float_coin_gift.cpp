/*
 * Slides a gift box into view and switches it between shaking and showing a countdown. StartAnim
 * arms the button and the slide once; from then on Update calls FollowTheWait each frame, which
 * reads the free-coins wait and starts or stops the shake to match. Until StartAnim runs, Update
 * does nothing.
 */
#include "rewards/float_coin_gift.h"

#include "data/c_player_prefs.h"
#include "data/user_behavior_util.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "platform/platform_utils.h"

namespace bm {

void FloatCoinGift::Fields(FieldReader& f) {
    f("container", container)("button", button)("giftBox", giftBox)("countDownText", countDownText);
}

void FloatCoinGift::StartAnim() {
    // The page starts the box only when the float-coin rule holds; the rule's new-day answer is
    // given once a day, so it is not asked again each frame.
    if (started_) return;
    started_ = true;
    if (button) button->onClick.AddListener(this, &FloatCoinGift::OnGiftClicked);
    // Sets the countdown at once, before the slide begins; with no intro sequence yet, this call
    // cannot start the shake.
    FollowTheWait();
    if (!container) return;
    Transform& t = container->transform();
    float width = container->size().x;
    // The target is the current x plus the container's own width, so a box 200 wide resting at x =
    // -100 ends at 100.
    auto slide = Tweens::LocalMoveX(t, t.localPosition().x + width, 0.2f);
    slide->SetEase(Ease::OutQuart);
    sequence = Sequence::Create();
    sequence->AppendInterval(0.5f).Append(slide).AppendCallback([this] { Shake(); });
    sequence->SetLink(gameObject());
}

void FloatCoinGift::Shake() {
    // The slide's callback may arrive during a wait, when the box must stay still.
    if (!giftBox || CPlayerPrefs::IsInFreeCoinsTime()) return;
    // FollowTheWait calls this on every frame without a wait, so a running shake is left alone
    // instead of restarted.
    if (shakeSequence && shakeSequence->IsPlaying()) return;
    Transform& box = giftBox->transform();
    shakeSequence = Sequence::Create();
    shakeSequence->AppendInterval(1);
    // Five turns of 0.2 s shrink to rest at 0 after a 1 s pause, which makes a 2 s loop.
    for (float angle : {30.f, -24.f, 18.f, -12.f, 0.f})
        shakeSequence->Append(Tweens::LocalRotate(box, angle, 0.2f));
    shakeSequence->SetLoops(-1).SetUnscaledTime().SetLink(gameObject());
}

void FloatCoinGift::Update() {
    if (started_) FollowTheWait();
}

void FloatCoinGift::FollowTheWait() {
    bool waiting = CPlayerPrefs::IsInFreeCoinsTime();
    if (waiting) {
        if (shakeSequence) shakeSequence->Kill();
        shakeSequence.reset();
        // Killing the shake can leave the box tilted in mid-swing, so it is set upright by hand.
        if (giftBox) giftBox->transform().SetLocalRotation(0);
    } else if (sequence && !sequence->IsPlaying()) {
        // The wait is over: the box asks for attention again.
        Shake();
    }
    if (!countDownText) return;
    countDownText->gameObject()->SetActive(waiting);
    if (waiting) countDownText->text = CPlayerPrefs::GetFreeCoinsClockTimeLeft();
}

void FloatCoinGift::OnGiftClicked() {
    DialogUtil::ShowDialog("FreeCoinsGiftDialog");
    PlatformUtils::ReportRealTimeEvent("bonus", "float_click", "");
    UserBehaviorUtil::TrackUserBehavior("home", "coin_gift", false);
}

void FloatCoinGift::OnDestroy() {
    // The intro's callback holds this component, so it must not outlive it.
    if (sequence) sequence->Kill();
    if (shakeSequence) shakeSequence->Kill();
}

}  // namespace bm
