#pragma once
// Slides a panel in from the right with a springy overshoot, or back out to the right.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class RectTransform;
class Sequence;

class BounceRightAnim : public Component {
public:
    float length = 230;
    float distance = 30;
    float delayTime = 0.8f;
    float originX = 0;  // the anchored x it woke with
    Weak<RectTransform> rectTransform;
    std::shared_ptr<Sequence> seq;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Each stops the motion before it where it stands.
    void Show(std::function<void()> callback);
    void Dismiss(std::function<void()> action = nullptr);

private:
    void StopMotion();
};

}  // namespace bm
