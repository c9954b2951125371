/*
 * Builds one sequence in Start that pops the icon up from zero size, floats it upwards with a
 * random drift, then fades and enlarges it and finally destroys the object. The motion uses the
 * anchored position when there is a RectTransform and the local position otherwise.
 */
#include "framework/effects/add_heart_amin.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace bm {

void AddHeartAmin::Start() {
    GameObject* self = gameObject();
    Transform& t = transform();
    const float rise = static_cast<float>(Random::Range(900, 1000));
    const float drift = static_cast<float>(Random::Range(-200, 200));
    t.SetLocalScale({0, 0, 1});

    // The appended rise runs from 0.1 to 3.1 s and sets the total length. The inserted drift, fade
    // and growth overlap it and end at 3.0 s.
    auto seq = Sequence::Create();
    seq->Append(Tweens::Scale(t, 1, 0.1f));
    if (auto* rect = self->GetComponent<RectTransform>()) {
        Vec2 at = rect->anchoredPosition();
        seq->Append(Tweens::AnchorPosY(*rect, at.y + rise, 3.0f));
        seq->Insert(0.2f, Tweens::AnchorPosX(*rect, at.x + drift, 2.8f));
    } else {
        Vec3 at = t.localPosition();
        seq->Append(Tweens::LocalMoveY(t, at.y + rise, 3.0f));
        seq->Insert(0.2f, Tweens::LocalMoveX(t, at.x + drift, 2.8f));
    }
    if (auto* image = self->GetComponent<Graphic>()) seq->Insert(1.0f, Tweens::Fade(*image, 0, 2));
    seq->Insert(1.0f, Tweens::Scale(t, 1.3f, 2.0f));
    Weak<GameObject> kept(self);
    seq->SetUnscaledTime().SetLink(self).OnComplete([kept] {
        if (kept) World::Get().Destroy(kept.Get());
    });
}

}  // namespace bm
