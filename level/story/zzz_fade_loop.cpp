/*
 * Builds one round of wait, rise, growth and fades as a Sequence and loops it until the object
 * goes.
 */
#include "level/story/zzz_fade_loop.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {
namespace {

constexpr float kWait = 0.4f;
constexpr float kRise = 1.2f;
constexpr float kFadeIn = 0.396f;
constexpr float kFadeOutAt = 0.796f;
constexpr float kFadeOut = 0.792f;

}  // namespace

void ZzzFadeLoop::Start() {
    Transform& t = transform();
    originPosition = t.position();
    loop_ = Sequence::Create();
    loop_->AppendInterval(kWait);
    loop_->Insert(kWait, Tweens::Scale(t, 2, kRise));
    loop_->Insert(kWait, Tweens::MoveY(t, originPosition.y + 1, kRise));
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) {
        sprite->color.a = 0;
        loop_->Insert(kWait, Tweens::Fade(*sprite, 1, kFadeIn));
        // Starts as the fade in ends (0.4 + 0.396 = 0.796 s) and is over at 1.588 s, just before
        // the round ends at 1.6 s, so the jump back to the start isn't seen.
        loop_->Insert(kFadeOutAt, Tweens::Fade(*sprite, 0, kFadeOut));
    }
    loop_->SetLoops(-1).SetLink(gameObject());
}

void ZzzFadeLoop::OnDestroy() {
    if (loop_) loop_->Kill();
}

}  // namespace bm
