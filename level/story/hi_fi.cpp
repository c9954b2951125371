/*
 * Start launches endless tween loops, one shaking the object and one for each part that beats, and
 * keeps them in shake and loops. OnGameWin kills them through those two members, so the parts stop
 * wherever they stand, and then changes the look.
 */
#include "level/story/hi_fi.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/shape_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {
namespace {

Transform* TransformOf(const Weak<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? &o->transform() : nullptr;
}

constexpr float kShakeTime = 0.25f;
constexpr float kShakeStrength = 0.04f;
constexpr float kBeatHalf = 0.15f;
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void HiFi::Fields(FieldReader& f) {
    f("box", box)("bigCircle", bigCircle)("smallCircle", smallCircle)("lightTransform",
                                                                      lightTransform);
}

void HiFi::Start() {
    Shake(transform());
    // Read before the beats start, since each beat returns to this value; x stands for the whole
    // scale.
    if (Transform* t = TransformOf(bigCircle)) initBigCircleScale = t->localScale().x;
    if (Transform* t = TransformOf(smallCircle)) initSmallCircleScale = t->localScale().x;
    if (Transform* t = TransformOf(lightTransform)) initlightScale = t->localScale().x;
    Scale(TransformOf(bigCircle), 1.2f * initBigCircleScale, initBigCircleScale);
    Scale(TransformOf(smallCircle), 1.2f * initSmallCircleScale, initSmallCircleScale);
    Scale(TransformOf(lightTransform), 1.4f * initlightScale, initlightScale);
    StoryProp::Start();
}

// One fading swing per period (vibrato 1, no randomness), around where the speaker stands.
void HiFi::Shake(Transform& target) {
    Vec3 origin = target.localPosition();
    Transform* t = &target;
    auto progress = std::make_shared<float>(0);
    shake = Tweens::To<float>(
        [progress] { return *progress; },
        [t, origin, progress](const float& p) {
            *progress = p;
            // The offset is zero at both ends, so the loop repeats without a jump: p = 0.25 gives
            // 0.03 and p = 0.75 gives -0.01.
            float offset = kShakeStrength * (1 - p) * std::sin(2 * std::numbers::pi_v<float> * p);
            t->SetLocalPosition({origin.x + offset, origin.y + offset, origin.z});
        },
        1.0f, kShakeTime);
    // The setter keeps a raw pointer to the target, so the tween is tied to its object.
    shake->SetEase(Ease::Linear).SetLoops(-1).SetLink(target.gameObject());
}

void HiFi::Scale(Transform* target, float scale, float initScale) {
    if (!target) return;
    // Up and back take 0.15 s each, a beat of 0.3 s.
    auto beat = Sequence::Create();
    beat->Append(Tweens::Scale(*target, scale, kBeatHalf))
        .Append(Tweens::Scale(*target, initScale, kBeatHalf));
    // The beat asks for unscaled time, which the shake does not.
    beat->SetLoops(-1).SetUnscaledTime().SetLink(target->gameObject());
    loops.push_back(beat);
}

void HiFi::OnGameWin(const AppEvent<>&) {
    if (shake) shake->Kill();
    shake.reset();
    for (auto& loop : loops) loop->Kill();
    // Emptied so that IsBeating turns false.
    loops.clear();
    if (ShapeRenderer* body = box.Get()) body->fillColor = kGray;
    if (GameObject* light = lightTransform.Get()) light->SetActive(false);
}

}  // namespace bm
