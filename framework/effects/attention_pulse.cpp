/*
 * Builds an endless scale pulse whose round lasts wait + 2 x (0.2 + 0.2 + 0.1) = wait + 1 s; the
 * wait is inside the loop, so it returns before each pair of swells.
 */
#include "framework/effects/attention_pulse.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {

std::shared_ptr<Sequence> AttentionPulse(Transform& target, float wait) {
    auto pulse = Sequence::Create();
    pulse->AppendInterval(wait);
    for (int k = 0; k < 2; ++k) {
        pulse->Append(Tweens::Scale(target, 1.1f, 0.2f));
        pulse->Append(Tweens::Scale(target, 1.0f, 0.2f));
        pulse->AppendInterval(0.1f);
    }
    pulse->SetLoops(-1);
    return pulse;
}

}  // namespace bm
