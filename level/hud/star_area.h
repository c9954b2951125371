#pragma once
// The three-star row of the result dialogs: shows a star count at once, or lets the stars enter
// one after another with their confetti.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ParticleSystem;
class Sequence;
class UiImage;

class StarArea : public Component {
public:
    Weak<UiImage> star1, star2, star3;
    Weak<ParticleSystem> starFireworks1, starFireworks2, starFireworks3;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    // The callback runs once for each star that enters (animated only).
    void SetStarCount(int stars, std::function<void()> callback = {}, bool animate = false);

private:
    void Enter(UiImage* star, ParticleSystem* confetti, float delay,
               const std::function<void()>& callback);

    std::shared_ptr<Sequence> sequence;
};

}  // namespace bm
