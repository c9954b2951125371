#pragma once
// Press feedback for a button: it swells a little while the finger is down and settles back
// when the finger lifts or slides off; on real time, so it also answers under a paused dialog.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace bm {

class Tween;

class ScaleOnPressedEffect : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerExitHandler {
public:
    static constexpr float kPressedFactor = 1.1f;
    static constexpr float kDuration = 0.1f;

    Vec3 scale{1, 1, 1};  // the local scale it woke with

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

private:
    void ScaleTo(Vec3 to);

    std::shared_ptr<Tween> tween_;
};

}  // namespace bm
