#include "data/scene_skin_observers.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"

namespace bm {
namespace {

SceneSkinManager* Manager(const char* observer) {
    SceneSkinManager* manager = SceneSkinManager::Instance();
    if (!manager) Log::Warning(std::string(observer) + ": no theme manager in the scene");
    return manager;
}

// Fills the screen's height at any ratio; the reference screen is 1080 by 1920.
Vec2 BackdropSize() {
    constexpr float kReference = 0.5625f;
    float r = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    float k = r > kReference ? kReference / r : r / kReference;
    return {10.8f * k, 19.2f * k};
}

}  // namespace

void SceneSkinBgObserver::Start() {
    spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
    SceneSkinManager* manager = Manager("SceneSkinBgObserver");
    if (!manager) return;
    manager_ = manager;
    ApplyBg();
    manager->OnSkinBgChanged.AddListener(this, &SceneSkinBgObserver::ApplyBg);
}

void SceneSkinBgObserver::OnDestroy() {
    if (SceneSkinManager* manager = manager_.Get())
        manager->OnSkinBgChanged.RemoveListener(this, &SceneSkinBgObserver::ApplyBg);
}

void SceneSkinBgObserver::ApplyBg() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    SceneSkinManager* manager = manager_.Get();
    if (!renderer || !manager) return;
    renderer->sprite = manager->CurrentColorBgSprite();
    if (manager->CurrentSkinType() == SceneSkinType::Default) {
        if (Transform* backdrop = transform().Find(kBackdropName))
            backdrop->gameObject()->SetActive(false);
        return;
    }
    // One backdrop, re-dressed at every change, so hiding it for the classic theme hides all.
    GameObject* backdrop = nullptr;
    if (Transform* made = transform().Find(kBackdropName)) {
        backdrop = made->gameObject();
        backdrop->SetActive(true);
    } else {
        backdrop = Templates::Instantiate(kBackgroundTemplate, &transform());
        if (!backdrop) return;
        backdrop->SetName(kBackdropName);
    }
    // Ten above the background it lies on, in its layer: an order of 10 in the level's own
    // layer would cover the level.
    if (auto* sprite = backdrop->GetComponent<SpriteRenderer>()) {
        sprite->sortingLayerName = renderer->sortingLayerName;
        sprite->sortingOrder = renderer->sortingOrder + kBackdropOrder;
        // Sliced without a border is the same whole stretched picture; drawn plain it is one
        // blit, where the software renderer's two triangles misplace a screen-sized texture.
        bool bordered = std::any_of(sprite->border.begin(), sprite->border.end(),
                                    [](float b) { return b > 0; });
        sprite->drawMode = bordered ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
        sprite->sprite = manager->CurrentBgSprite();
        sprite->size = BackdropSize();
    }
}

void SceneSkinColorObserver::Fields(FieldReader& f) {
    f("colorType", colorType);
}

void SceneSkinColorObserver::Start() {
    spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
    SceneSkinManager* manager = Manager("SceneSkinColorObserver");
    if (!manager) return;
    manager_ = manager;
    ApplyColor();
    manager->OnSkinColorChanged.AddListener(this, &SceneSkinColorObserver::ApplyColor);
}

void SceneSkinColorObserver::OnDestroy() {
    if (SceneSkinManager* manager = manager_.Get())
        manager->OnSkinColorChanged.RemoveListener(this, &SceneSkinColorObserver::ApplyColor);
}

void SceneSkinColorObserver::ApplyColor() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    SceneSkinManager* manager = manager_.Get();
    if (renderer && manager) renderer->color = manager->GetColorByType(colorType);
}

}  // namespace bm
