/*
 * Lays out a row of stars and lines by copying three template images to both sides of the centre.
 * An odd count keeps the star templates in the middle and hides the line; an even count keeps the
 * line there and hides the stars. Copies are added and none is removed, so UpdateLevelInfo is
 * meant to run once for a row.
 */
#include "level/hud/level_progress_setter.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr float kStep = 49;
constexpr float kHalfStep = 23.5f;
// The inner stars of an even row stand at 25.5 and -23.5, which is exactly one step of 49 apart.
constexpr float kEvenStart = 25.5f;

void Show(UiImage* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void LevelProgressSetter::Fields(FieldReader& f) {
    f("starOnImage", starOnImage)("starOffImage", starOffImage)("lineImage", lineImage)(
        "parentContainer", parentContainer);
}

void LevelProgressSetter::CopyAt(UiImage* image, float x) {
    GameObject* parent = parentContainer.Get();
    if (!image || !parent) return;
    // The templates are single images, so a copy is their rectangle and their image.
    GameObject* copy = GameObject::Create(image->gameObject()->name());
    copy->transform().SetParent(&parent->transform(), false);
    auto* from = RectTransform::Of(image->gameObject());
    auto* to = RectTransform::Of(copy);
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetSizeDelta(from->sizeDelta());
    // The shift is added to the template's own position, so a copy keeps its height in the row.
    to->SetAnchoredPosition(from->anchoredPosition() + Vec2{x, 0});
    auto* look = copy->AddComponent<UiImage>();
    look->sprite = image->sprite;
    look->color = image->color;
    look->type = image->type;
    look->preserveAspect = image->preserveAspect;
    look->raycastTarget = image->raycastTarget;
    // A copy has to show even when its template is hidden, as the line is in an odd row.
    copy->SetActive(true);
}

void LevelProgressSetter::UpdateLevelInfo(int c, int n) {
    UiImage* on = starOnImage.Get();
    UiImage* off = starOffImage.Get();
    UiImage* line = lineImage.Get();
    if (n % 2 == 1) {
        // h is the number of the middle star: 3 of 5. The stars at distance j from it are then h +
        // j and h - j.
        int h = (n + 1) / 2;
        Show(off, true);
        Show(on, c >= h);
        Show(line, false);
        for (int j = 1; j <= h - 1; ++j) {
            float lineX = kHalfStep + kStep * static_cast<float>(j - 1);
            CopyAt(line, lineX);
            CopyAt(line, -lineX);
            float starX = kStep * static_cast<float>(j);
            CopyAt(off, starX);
            // A lit star is a second image added after the unlit one at the same spot; the unlit
            // copy stays.
            if (IsCreateStarOnImage(c, h + j)) CopyAt(on, starX);
            CopyAt(off, -starX);
            if (IsCreateStarOnImage(c, h - j)) CopyAt(on, -starX);
        }
        return;
    }
    // For 4 levels h is 2: stars 2 and 1 go left to -23.5 and -72.5, stars 3 and 4 go right to
    // 25.5 and 74.5. The template line and its two copies at 49 and -49 fill the three gaps.
    int h = n / 2;
    Show(line, true);
    Show(off, false);
    Show(on, false);
    for (int j = 1; j <= h - 1; ++j) {
        CopyAt(line, kStep * static_cast<float>(j));
        CopyAt(line, -kStep * static_cast<float>(j));
    }
    for (int j = 0; j <= h - 1; ++j) {
        float right = kEvenStart + kStep * static_cast<float>(j);
        float left = -kHalfStep - kStep * static_cast<float>(j);
        CopyAt(off, right);
        if (IsCreateStarOnImage(c, h + 1 + j)) CopyAt(on, right);
        CopyAt(off, left);
        if (IsCreateStarOnImage(c, h - j)) CopyAt(on, left);
    }
}

}  // namespace bm
