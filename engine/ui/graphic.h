#pragma once
// Base of everything a canvas draws (images, raw images, texts): a colour, whether pointer
// events may hit it, and the tint that button and toggle transitions lay over the colour.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class RectTransform;
class UiDrawContext;
struct UiNode;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Fields(FieldReader& f) override;
    void Awake() override;

    RectTransform* rectTransform() const;
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Colour x tint, with the alpha of the groups above.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(UiDrawContext& context, const UiNode& node) = 0;
    // What layout groups and size fitters take as this element's size; negative for none.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

private:
    Color tint_ = Color::White();
    mutable Weak<RectTransform> rect_;
};

}  // namespace bm
