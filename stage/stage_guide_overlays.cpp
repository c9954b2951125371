/*
 * Drives three guide overlays that remove themselves. The tap screen leaves on one click, while
 * the swipe hint starts its exit on STAGE_TOUCH_COUNT_UP and lets Update wait for the exit state
 * to end; both then announce their finished step. The upgrade hint runs a hand sequence beside a
 * separate timer and announces nothing.
 */
#include "stage/stage_guide_overlays.h"

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/timer.h"

namespace bm {

void TapToStartGuide::OnPointerClick(PointerEventData&) {
    World::Get().Destroy(gameObject());
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_GUIDE_1_FINISHED);
}

// The swipe hint.

void StageSwipeGuide::Fields(FieldReader& f) {
    f("canvas", canvas);
}

void StageSwipeGuide::Start() {
    if (canvas) canvas->SetWorldCamera(Camera::main());
    Reg::Get().EventDispatcher.AddEventListener(EventName::STAGE_TOUCH_COUNT_UP, this,
                                                &StageSwipeGuide::OnTouchCountUp);
    listening_ = true;
}

void StageSwipeGuide::OnTouchCountUp(const AppEvent<>&) {
    // Further counts can arrive while the exit plays and must not restart it.
    if (exiting_) return;
    exiting_ = true;
    auto* animator = gameObject()->GetComponent<Animator>();
    if (animator && animator->HasState(kExitState))
        animator->SetBool(kExitBool, true);
    else
        DestroyAnimation();  // nothing to play: leave at once
}

void StageSwipeGuide::Update() {
    // The exit clip's end is where the hint hands over.
    if (!exiting_ || done_) return;
    auto* animator = gameObject()->GetComponent<Animator>();
    // SetBool only requests the transition, so the state is checked first: the previous clip could
    // be finished already and would end the hint too early.
    if (animator && animator->IsInState(kExitState) && animator->IsStateFinished())
        DestroyAnimation();
}

void StageSwipeGuide::DestroyAnimation() {
    // Keeps the finished event to one dispatch per hint.
    if (done_) return;
    done_ = true;
    World::Get().Destroy(gameObject());
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_GUIDE_2_FINISHED);
}

void StageSwipeGuide::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::STAGE_TOUCH_COUNT_UP, this,
                                                   &StageSwipeGuide::OnTouchCountUp);
}

// The upgrade hint.

void StageUpgradeGuide::Fields(FieldReader& f) {
    f("canvasGroup", canvasGroup)("handImage", handImage);
}

void StageUpgradeGuide::Start() {
    PlayHandAnimation();
    // The timer is owned by this component, since its callback uses this. The later fade callback
    // holds a weak reference instead.
    Timer::Schedule(
        kStay,
        [this] {
            if (!canvasGroup) {
                World::Get().Destroy(gameObject());
                return;
            }
            Tweens::Fade(*canvasGroup, 0, 0.25f)
                ->SetLink(gameObject())
                .OnComplete([self = Weak<StageUpgradeGuide>(this)] {
                    if (self) World::Get().Destroy(self->gameObject());
                });
        },
        this);
}

void StageUpgradeGuide::PlayHandAnimation() {
    RectTransform* hand = handImage ? handImage->rectTransform() : nullptr;
    if (!hand) return;
    Vec2 p = hand->anchoredPosition();
    // Each offset is a trip out and back to p, 2.4 s in all. From (100, 50) the first turn is at
    // (300, 270). Three trips take 7.2 s and the hand's fade 0.2 s, so it is gone before kStay
    // ends at 8 s.
    const Vec2 offsets[] = {{200, 220}, {180, 200}, {200, 200}};
    handAnim = Sequence::Create();
    for (Vec2 offset : offsets)
        handAnim->Append(Tweens::AnchorPos(*hand, p + offset, 1.2f))
            .Append(Tweens::AnchorPos(*hand, p, 1.2f));
    handAnim->SetLink(hand->gameObject());
    UiImage* image = handImage.Get();
    handAnim->OnComplete([image] { Tweens::Fade(*image, 0, 0.2f)->SetLink(image->gameObject()); });
}

}  // namespace bm
