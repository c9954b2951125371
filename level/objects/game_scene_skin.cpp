/*
 * Walks the object tree under "Level" depth first and attaches a colour observer to each object
 * that passes the tag, sprite and component tests. Start runs the walk once; running it again is
 * harmless to objects already handled, because AddColorObserver leaves them as they are.
 */
#include "level/objects/game_scene_skin.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/scene_skin_observers.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "level/objects/bounce.h"

namespace bm {
namespace {

constexpr std::array<std::string_view, 4> kOwnColours = {"Player", "Finish", "HiddenDanger",
                                                         "Danger"};
constexpr std::array<std::string_view, 6> kShapes = {"Circle",  "Diamond", "Hexagon",
                                                     "Polygon", "Square",  "Triangle"};

}  // namespace

void GameSceneSkin::Start() {
    ApplyGameSceneColor();
}

void GameSceneSkin::ApplyGameSceneColor() {
    if (GameObject* level = GameObject::Find("Level")) SetChildrenColorObserver(level->transform());
}

// Recurses once per level of nesting; the parent itself is not tested, only what lies below it.
void GameSceneSkin::SetChildrenColorObserver(Transform& parent) {
    for (Transform* t : parent.children()) {
        GameObject* child = t->gameObject();
        const std::string& tag = child->tag();
        // A listed tag skips the whole subtree, because this comes before the recursion: a sprite
        // nested under a "Finish" object gets no observer either.
        if (std::find(kOwnColours.begin(), kOwnColours.end(), tag) != kOwnColours.end()) continue;
        // Going down before the sprite tests lets a plain grouping object without a sprite still
        // pass its children on. For the same reason a bounce pad excludes only itself.
        SetChildrenColorObserver(*t);
        auto* sprite = child->GetComponent<SpriteRenderer>();
        if (!sprite || sprite->sprite.empty() || child->GetComponent<Bounce>()) continue;
        std::string name = sprite->spriteName();
        if (std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end()) {
            AddColorObserver(child);
        } else if (auto* shape = child->GetComponent<ShapeRenderer>()) {
            // A drawn shape takes the theme's tint over a white fill.
            shape->fillColor = Color::White();
            AddColorObserver(child);
        }
    }
}

void GameSceneSkin::AddColorObserver(GameObject* child) {
    if (child->GetComponent<SceneSkinColorObserver>()) return;
    auto* body = child->GetComponent<Rigidbody2D>();
    auto* observer = child->AddComponent<SceneSkinColorObserver>();
    // An object without a body counts as static, and so does one whose body is of any type but
    // Dynamic.
    observer->SetColorType(body && body->bodyType() == RigidbodyType2D::Dynamic
                               ? SceneSkinColorType::DynamicObstacle
                               : SceneSkinColorType::StaticObstacle);
}

}  // namespace bm
