#pragma once
// The white flash over the stage while a new venue is built: a circle grows over the screen and
// fades; the rebuild runs at its peak, when the circle covers everything.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;

class StageUpgradeAnim : public Component {
public:
    Weak<GameObject> whiteCircle;

    void Fields(FieldReader& f) override;
    void Play(std::function<void()> atPeak);
    // The circle's scale at the peak: covers a portrait screen, or a landscape one.
    static float TargetScale();
};

}  // namespace bm
