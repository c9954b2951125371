/*
 * Places an image on a canvas over a world point, then plays rise, swell and fade as one sequence.
 */
#include "level/objects/collect_flight.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr float kRise = 400;

}  // namespace

bool FlyCollected(GameObject* canvasObject, UiImage* image, Vec3 worldPoint,
                  std::function<void()> done) {
    Camera* camera = Camera::main();
    Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
    // On false nothing has moved and done will not run, so the caller has to finish by itself.
    if (!image || !camera || !canvas) return false;
    Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    Transform& t = image->transform();
    t.SetPosition(canvas->ScreenToWorld(screen.xy()));
    auto flight = Sequence::Create();
    // The rise starts from the anchored position that SetPosition has just changed, so the placing
    // must come first.
    if (RectTransform* rect = image->rectTransform())
        flight->Insert(0, Tweens::AnchorPosY(*rect, rect->anchoredPosition().y + kRise, 1));
    flight->Insert(0, Tweens::Scale(t, 1.2f, 0.2f));
    // The swell ends at 0.2 seconds and the fade runs from 0.4 to 0.8, inside the one-second rise.
    flight->Insert(0.4f, Tweens::Fade(*image, 0, 0.4f));
    flight->SetUnscaledTime().SetLink(canvasObject);
    if (done) flight->OnComplete(std::move(done));
    return true;
}

}  // namespace bm
