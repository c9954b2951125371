#pragma once
// The pulse of a reward picture, with its optional particles and turning shine; on real time, so
// it goes on under a paused dialog, until StopAnim.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ParticleSystem;
class Sequence;
class UiImage;

class RewardImageAnim : public Component {
public:
    Weak<ParticleSystem> particle;  // optional
    Weak<UiImage> shineImage;       // optional; carries a RotateAnimation
    Weak<UiImage> image;            // the picture that pulses
    std::shared_ptr<Sequence> sequence;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    // Stops the pulse where it is, removes the particles and stills the shine.
    void StopAnim();
};

}  // namespace bm
