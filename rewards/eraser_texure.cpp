/*
 * Rubs a generated foil cover off an image and announces the card once enough of its centre is
 * clear. Pointer events and Update feed screen points to Stamp, which turns them into mask texels
 * for ApplyBrush. ApplyBrush tests for completion, then either clears one disc or wipes the whole
 * cover and dispatches the reward event. After that disableScratch blocks further stamps.
 */
#include "rewards/eraser_texure.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scratch_mask.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {
namespace {

// A silver foil with paler diagonal bands, one texel per reference unit.
std::shared_ptr<Texture> Foil(int width, int height) {
    auto foil = Texture::Create(width, height, Color{0.72f, 0.75f, 0.78f, 1});
    // Bands are 24 steps of x + y wide and repeat every 72: sums 0 to 23 are pale, 24 to 71 keep
    // the base colour, 72 to 95 are pale again.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) / 24 % 3 == 0) foil->SetPixel(x, y, Color{0.82f, 0.84f, 0.87f, 1});
    return foil;
}

}  // namespace

void EraserTexure::Fields(FieldReader& f) {
    f("image", image)("brushScale", brushScale)("costCoin", costCoin);
}

void EraserTexure::Start() {
    MakeMask();
}

void EraserTexure::MakeMask() {
    // Called from Start and again from each stamp that gets this far, so a cover whose rect still
    // had no size at Start gets its mask later; an existing mask is kept with its scratches.
    if (mask_ || !image) return;
    RectTransform* rect = image->gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    int width = static_cast<int>(std::lround(rect->size().x));
    int height = static_cast<int>(std::lround(rect->size().y));
    if (width <= 0 || height <= 0) return;
    mask_ = std::make_shared<ScratchMask>(*Foil(width, height));
    image->texture = mask_->texture();
}

void EraserTexure::OnPointerDown(PointerEventData&) {
    isMove = true;
}

void EraserTexure::OnPointerUp(PointerEventData& e) {
    isMove = false;
    if (!disableScratch) Stamp(e.position);
}

void EraserTexure::Update() {
    if (isMove && !disableScratch) Stamp(Input::mousePosition());
}

void EraserTexure::Stamp(Vec2 screenPoint) {
    if (locked_ || disableScratch) return;
    MakeMask();
    if (!mask_ || !image) return;
    RectTransform* rect = image->gameObject()->GetComponent<RectTransform>();
    Vec2 local{0, 0};
    if (!rect || !ScreenPointToLocal(rect, screenPoint, local)) local = {0, 0};
    Rect r = rect ? rect->rect() : Rect{};
    if (!r.Contains(local) || r.width <= 0 || r.height <= 0) return;
    // Scaled, so that the brush lands under the finger whatever the cover's size in UI units.
    int x = static_cast<int>((local.x - r.x) / r.width * static_cast<float>(mask_->width()));
    // Local y grows upward but mask rows count down from the top. With r.y = -300 and height 600,
    // a touch at local y 150 lands on row 150 of a 600-row mask.
    int y = static_cast<int>((r.y + r.height - local.y) / r.height *
                             static_cast<float>(mask_->height()));
    ApplyBrush(x, y);
}

void EraserTexure::ApplyBrush(int x, int y) {
    if (!mask_ || disableScratch) return;
    int cx = mask_->width() / 2, cy = mask_->height() / 2;
    // Counted before this stamp's own disc is cleared, so the stamp that passes the limit does not
    // win; the next one does. 34000 of the 40000 centre texels, 85 percent, is enough.
    count =
        mask_->CountClear(cx - kCentreHalf, cy - kCentreHalf, cx + kCentreHalf, cy + kCentreHalf);
    if (count > kClearToWin) {
        // Set before the event goes out, so a listener that stamps again cannot dispatch the
        // reward twice.
        disableScratch = true;
        mask_->Fill(0);
        mask_->Apply();
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_GET_REWARD, costCoin);
        return;
    }
    mask_->ClearDisc(x, y, brushScale / 2);
    mask_->Apply();
}

}  // namespace bm
