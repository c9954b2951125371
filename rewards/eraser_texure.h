#pragma once
// The scratch surface of a card: the finger rubs its cover away, and once most of the centre is
// clear the cover vanishes and "get_reward" names the card below.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace bm {

class RawImage;
class ScratchMask;

class EraserTexure : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr int kCentreHalf = 100;    // the completion test's square is 200 x 200
    static constexpr int kClearToWin = 33999;  // more clear texels than this win the card

    Weak<RawImage> image;
    int brushScale = 100;
    int costCoin = 0;  // the scratch id of the card below

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // A stamp at a screen point (pixels, origin bottom left).
    void Stamp(Vec2 screenPoint);
    // A stamp at a texel of the mask.
    void ApplyBrush(int x, int y);
    // While locked (a video mask lies over the card) the finger scratches nothing.
    void SetLocked(bool locked) { locked_ = locked; }

    bool Done() const { return disableScratch; }
    int Count() const { return count; }
    ScratchMask* Mask() const { return mask_.get(); }

private:
    void MakeMask();

    std::shared_ptr<ScratchMask> mask_;
    int count = 0;
    bool isMove = false;
    bool disableScratch = false;
    bool locked_ = false;
};

}  // namespace bm
