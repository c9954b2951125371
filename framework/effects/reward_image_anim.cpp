/*
 * Loops a scale pulse on the picture and starts the particles, each only if it is set. StopAnim
 * ends both and also halts the shine's own rotation component.
 */
#include "framework/effects/reward_image_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/rotate_animation.h"

namespace bm {

void RewardImageAnim::Fields(FieldReader& f) {
    f("particle", particle)("shineImage", shineImage)("image", image);
}

void RewardImageAnim::Start() {
    if (image) {
        Transform& t = image->transform();
        sequence = Sequence::Create();
        sequence->Append(Tweens::Scale(t, 1.1f, 0.8f));
        sequence->Append(Tweens::Scale(t, 1.0f, 0.8f));
        // Two 0.8 s halves make a 1.6 s cycle, linked to the picture's object because that is what
        // it scales.
        sequence->SetLoops(-1).SetUnscaledTime().SetLink(image->gameObject());
    }
    if (particle) {
        // Activated first, so particles kept inactive in the template can play.
        particle->gameObject()->SetActive(true);
        particle->Play();
    }
}

void RewardImageAnim::StopAnim() {
    if (sequence) sequence->Kill();
    sequence.reset();
    if (particle) World::Get().Destroy(particle.Get());
    if (shineImage)
        if (auto* rotate = shineImage->gameObject()->GetComponent<RotateAnimation>())
            rotate->StopAnim();
}

void RewardImageAnim::OnDestroy() {
    // The picture may outlive this component, so the endless loop is ended here too.
    if (sequence) sequence->Kill();
}

}  // namespace bm
