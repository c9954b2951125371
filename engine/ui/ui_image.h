#pragma once
// The UI image widget (template type "Image"): a sprite, or a plain rectangle of its colour
// without one, drawn simple, sliced (nine parts, the sprite's border kept unscaled) or filled
// (horizontal, vertical or radial, by fill amount).

#include <array>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace bm {

class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal Left 0, Right 1; vertical Bottom 0, Top 1;
    // radial Bottom 0, Right 1, Top 2, Left 3.

    std::string sprite;  // resource path, "" for a plain rectangle
    // Shown instead of the sprite while set (sprite-swap transitions).
    std::string overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Sliced borders in sprite pixels: left, bottom, right, top.
    std::array<float, 4> border{0, 0, 0, 0};

    void Fields(FieldReader& f) override;
    void Draw(UiDrawContext& context, const UiNode& node) override;
    Vec2 PreferredSize() const override;

    const std::string& activeSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    void SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }
    // Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    // A sprite's size in pixels, read once from its file; (0, 0) when missing.
    static Vec2 SpriteSize(const std::string& path);
};

// Any texture (a screenshot loaded from a file) or image resource, stretched over the rectangle.
class Texture;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::string texturePath;  // an image resource, used while no texture is set
    Rect uvRect{0, 0, 1, 1};

    void Fields(FieldReader& f) override;
    void Draw(UiDrawContext& context, const UiNode& node) override;
    Vec2 PreferredSize() const override;
    void SetNativeSize();
};

}  // namespace bm
