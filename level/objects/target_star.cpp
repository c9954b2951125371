#include "level/objects/target_star.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/template.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/star_animations.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/objects/collect_flight.h"

namespace bm {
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
    FlyCollected(canvasObject, star, transform().position());
    gameObject()->SetActive(false);
}

}  // namespace bm
