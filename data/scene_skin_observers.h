#pragma once
// Scene sprites that follow the theme: a background that takes the theme's backdrop, and an
// obstacle that takes the theme's colour for its kind. Both need the scene's theme manager.

#include "data/scene_skin_manager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"

namespace bm {

class SpriteRenderer;

template <>
struct EnumNames<SceneSkinColorType> {
    static constexpr std::pair<const char*, SceneSkinColorType> kNames[] = {
        {"StaticObstacle", SceneSkinColorType::StaticObstacle},
        {"DynamicObstacle", SceneSkinColorType::DynamicObstacle}};
};

class SceneSkinBgObserver : public Component {
public:
    static constexpr const char* kBackgroundTemplate = "Prefabs/Background";
    // The backdrop made for the sky and candy themes, beneath this object.
    static constexpr const char* kBackdropName = "Background(Clone)";
    static constexpr int kBackdropOrder = 10;

    Weak<SpriteRenderer> spriteRenderer;

    void Start() override;
    void OnDestroy() override;
    void ApplyBg();

private:
    Weak<SceneSkinManager> manager_;
};

class SceneSkinColorObserver : public Component {
public:
    Weak<SpriteRenderer> spriteRenderer;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;
    void ApplyColor();

    SceneSkinColorType ColorType() const { return colorType; }
    void SetColorType(SceneSkinColorType type) { colorType = type; }

private:
    SceneSkinColorType colorType = SceneSkinColorType::StaticObstacle;
    Weak<SceneSkinManager> manager_;
};

}  // namespace bm
