#pragma once
// The goal star's motion: it pops in at the level start, then bobs and swells forever on real
// time; on a win its star shrinks away, its lights flare and its sparks burst.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class Sequence;

class StarAnimations : public Component {
public:
    static constexpr float kWinLength = 0.45f;

    float lastTime = 0;
    bool isCancled = false;
    Vec3 initPosition;
    Vec3 endPosition;
    std::shared_ptr<Sequence> tweenSequence;  // the idle loop
    float animDuration = 1.2f;
    float animMoveDistance = -0.16f;
    float animScale = 1.1f;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    // Plays on game time with the children "Star", "LightCircle", "LightCenter", "WinEffect";
    // a missing one is logged and left out.
    void WinAnim();

private:
    void StartIdle();
};

}  // namespace bm
