/*
 * Builds a single sequence at start in which the growth, the upward drift and, if there is a
 * sprite, two fades overlap.
 */
#include "framework/effects/fade_scale_away.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace bm {
namespace {

constexpr float kLength = 0.9f;
constexpr float kFadeIn = 0.297f;
constexpr float kFadeOut = 0.594f;

}  // namespace

void FadeScaleAway::Start() {
    Transform& t = transform();
    auto away = Sequence::Create();
    away->Insert(0, Tweens::Scale(t, 1.5f, kLength));
    away->Insert(0, Tweens::MoveY(t, t.position().y + 0.5f, kLength));
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) {
        sprite->color.a = 0;
        away->Insert(0, Tweens::Fade(*sprite, 1, kFadeIn));
        // Begins as the fade in ends; 0.297 + 0.594 = 0.891 s, just inside the 0.9 s motion.
        away->Insert(kFadeIn, Tweens::Fade(*sprite, 0, kFadeOut));
    }
    away->SetLink(gameObject());
}

}  // namespace bm
