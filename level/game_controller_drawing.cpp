// The controller's side of drawing: lines and ink counted against the level's limits, the limit
// meters, the refusal toasts and the HUD areas where no stroke may start.
#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/toast.h"
#include "level/game_controller.h"
#include "level/hud/star_progress.h"
#include "level/quillarc_painter.h"

namespace bm {

// Keeps the count of ink and strokes while the player draws, and says where a stroke may not
// begin. OnInkConsumed and OnDrawEnded add to the counters and refresh the labels and meters, and
// at the stroke limit the painter is told to refuse more. The four floating containers are tested
// apart from the bar, so they count even where they reach beyond it.
bool GameController::IsPointInsideNavbar(Vec3 point) const {
    GameObject* bar = GameObject::Find("NavBar");
    if (!bar) return false;
    for (const char* name : {"FloatHintContainer", "FloatHintContainer2", "FloatHintContainer3",
                             "FloatRewardContainer"})
        if (GameObject* container = bar->FindChild(name);
            container && IsPointInsideFloatHint(point, &container->transform()))
            return true;
    return IsPointInsideFloatHint(point, &bar->transform());
}

bool GameController::IsPointInsideFloatHint(Vec3 point, Transform* container) {
    // Only the container's own active flag is read, so an inactive parent does not rule it out.
    if (!container || !container->gameObject()->activeSelf()) return false;
    auto* rect = container->gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    // A badge still grown from nothing covers nothing (its inverse would put every point at
    // its centre).
    Vec3 scale = container->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    // The point is moved into the container's own space, where the rectangle is defined.
    Vec3 local = container->InverseTransformPoint(point);
    return rect->rect().Contains(local.xy());
}

void GameController::OnInkConsumed(int inkNumber) {
    // The two counters grow together here but serve different ends: inkUsed feeds the star meter,
    // limitedUsedInk the ink that is left.
    inkUsed += inkNumber;
    limitedUsedInk += inkNumber;
    SetInkLimitedNumber();
    if (StarProgress* meter = StarMeter()) meter->UpdateLineLength(inkUsed);
}

StarProgress* GameController::StarMeter() {
    GameObject* meter = starProgress.Get();
    return meter ? meter->GetComponent<StarProgress>() : nullptr;
}

void GameController::OnDrawEnded() {
    ++usedPens;
    // A limit of zero or less means unlimited strokes. With a limit of 3, the third stroke stops
    // the painter and the label reads "x 0".
    if (limitedPens > 0) {
        if (usedPens >= limitedPens)
            if (QuillarcPainter* p = Painter()) p->SetNoMorePens(true);
        SetLinesLimitedNumber();
    }
}

void GameController::OnDrawWhenNoMorePens() {
    ShowToast("Limit lines number");
}

void GameController::OnDrawWhenNoMoreInk() {
    ShowToast("No more ink");
}

void GameController::OnLevelStartPainting() {
    isPainting = true;
}

void GameController::ShowToast(const std::string& text) {
    // A toast still on screen gets the new text, so repeated refusals do not stack up.
    if (Toast* toast = toastObject.Get()) {
        toast->UpdateToast(text);
        return;
    }
    Weak<GameController> self(this);
    toastObject = Toast::ShowToast(text, [self] {
        if (GameController* controller = self.Get()) controller->ToastDidDismiss();
    });
}

void GameController::ToastDidDismiss() {
    toastObject.Reset();
}

void GameController::SetLinesLimitedNumber() {
    if (Text* label = linesLimitdTxt.Get())
        label->text = "x " + std::to_string(limitedPens - usedPens);
}

void GameController::SetInkLimitedNumber() {
    // With a limit of 200 and 150 used, the label shows "50ml" and the meter 0.25. Overshooting to
    // 230 gives 0 rather than a negative amount.
    int left = std::max(0, limitedInk - limitedUsedInk);
    if (Text* label = inkLimitedText.Get()) label->text = std::to_string(left) + "ml";
    if (UiImage* meter = inkLimitedImage.Get(); meter && limitedInk > 0)
        meter->SetFillAmount(static_cast<float>(left) / static_cast<float>(limitedInk));
}

void GameController::OnAddLine(const AppEvent<Rigidbody2D*>& evt) {
    if (evt.data()) rigid2Line.emplace_back(evt.data());
}

}  // namespace bm
