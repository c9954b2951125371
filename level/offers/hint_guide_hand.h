#pragma once
// Marks the pointing hand that the hint, shop and eraser guides show over their button.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class Text;
class Transform;

class HintGuideHand : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Guides/HintGuideHand";
    Weak<Text> titleText;

    void Fields(FieldReader& f) override;

    // A hand under the guided object, moved by offset in world units; null without the template.
    static GameObject* ShowOn(Transform& parent, Vec3 offset);
};

}  // namespace bm
