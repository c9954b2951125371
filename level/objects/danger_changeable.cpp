/*
 * Adds up frame time and flips a two-state hazard whenever the sum passes the interval; each flip
 * rewrites the sprite's tint and the object's tag together.
 */
#include "level/objects/danger_changeable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

constexpr Color Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.f, static_cast<float>(rgb & 0xFF) / 255.f};
}

}  // namespace

void DangerChangeable::Fields(FieldReader& f) {
    f("interval", interval);
}

void DangerChangeable::Start() {
    color1 = Rgb(0xE24C4C);
    color2 = Rgb(0x89C4BB);
}

void DangerChangeable::Update() {
    time += Time::deltaTime();
    if (time > interval) {
        isDanger = !isDanger;
        ChangeState();
        // Subtracting keeps the overshoot: with interval 2, a sum of 2.03 leaves 0.03 for the next
        // round, so the rhythm does not drift.
        time -= interval;
    }
}

void DangerChangeable::ChangeState() {
    auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
    if (sprite) sprite->color = isDanger ? color1 : color2;
    gameObject()->SetTag(isDanger ? "Danger" : "Ground");
}

}  // namespace bm
