#include "level/objects/target_star.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/star_animations.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {
namespace {

constexpr float kRise = 400;

}  // namespace

void TargetStar::Fields(FieldReader& f) {
    f("starCanvasPrefab", starCanvasPrefab)("effectGameObj", effectGameObj);
}

void TargetStar::Start() {
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::EVENT_SHOW_STAR_WIN, this, &TargetStar::ShowStarWin);
    bus.AddEventListener(EventName::EVENT_SHOW_STAR_FAIL, this, &TargetStar::ShowStarFail);
    listening_ = true;
}

void TargetStar::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::EVENT_SHOW_STAR_WIN, this, &TargetStar::ShowStarWin);
    bus.RemoveEventListener(EventName::EVENT_SHOW_STAR_FAIL, this, &TargetStar::ShowStarFail);
}

void TargetStar::ShowStarFail(const AppEvent<>&) {}

void TargetStar::ShowStarWin(const AppEvent<>&) {
    if (effectGameObj) {
        if (auto* anim = effectGameObj->GetComponent<StarAnimations>()) anim->WinAnim();
        return;
    }
    GameObject* canvasObject =
        starCanvasPrefab.empty() ? nullptr : Templates::Instantiate(starCanvasPrefab);
    if (!canvasObject && !starCanvasPrefab.empty())
        Log::Warning("the goal star's canvas " + starCanvasPrefab + " could not be made");
    auto* record = canvasObject ? canvasObject->GetComponent<StarCanvas>() : nullptr;
    UiImage* star = record ? record->Star.Get() : nullptr;
    Camera* camera = Camera::main();
    Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
    if (star && camera && canvas) {
        Vec3 screen = camera->WorldToScreenPoint(transform().position());
        Transform& t = star->transform();
        t.SetPosition(canvas->ScreenToWorld(screen.xy()));
        auto flight = Sequence::Create();
        if (RectTransform* rect = star->rectTransform())
            flight->Insert(0, Tweens::AnchorPosY(*rect, rect->anchoredPosition().y + kRise, 1));
        flight->Insert(0, Tweens::Scale(t, 1.2f, 0.2f));
        flight->Insert(0.4f, Tweens::Fade(*star, 0, 0.4f));
        flight->SetUnscaledTime().SetLink(canvasObject);
    }
    gameObject()->SetActive(false);
}

}  // namespace bm
