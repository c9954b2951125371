/*
 * Slides an arcade target between two stored points with tween sequences, and reads the scoring
 * zone data that decides a hit's points. InitPosition has to run before Show or Hide, because both
 * move to the points it stores.
 */
#include "challenge/arcade/challenge_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {

void ChallengeItem::Fields(FieldReader& f) {
    f.Enum("Direction", Direction,
           {{"None", DirectionType::None},
            {"Left", DirectionType::Left},
            {"Right", DirectionType::Right}});
}

void ChallengeItem::InitPosition(DirectionType side, Vec3 from, Vec3 to) {
    FromPosition = from;
    ToPosition = to;
    transform().SetPosition(from);
    // Negating x keeps the template's size while mirroring it: a scale of (2, 2, 1) becomes (-2,
    // 2, 1). A template with no direction is left as drawn.
    if (Direction == side && side != DirectionType::None) {
        Vec3 scale = transform().localScale();
        transform().SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

std::shared_ptr<Sequence> ChallengeItem::Show() {
    auto slide = Sequence::Create();
    slide->Append(Tweens::Move(transform(), ToPosition, 0.4f));
    slide->SetLink(gameObject());
    return slide;
}

void ChallengeItem::Hide(std::function<void()> callback) {
    auto away = Sequence::Create();
    // The slide waits 0.5 s and takes 0.4 s, so the target is destroyed at about 0.9 s, well after
    // the callback.
    away->Insert(0.5f, Tweens::Move(transform(), FromPosition, 0.4f));
    // The next target comes while this one leaves.
    if (callback) away->InsertCallback(0.51f, std::move(callback));
    // The object may be destroyed by other means before the slide ends, so completion checks a
    // weak handle.
    Weak<GameObject> self(gameObject());
    away->OnComplete([self] {
        if (GameObject* o = self.Get()) Destroy(o);
    });
    away->SetLink(gameObject());
}

void Obstacle::Fields(FieldReader& f) {
    f("target", target);
    f.Enum("part", part,
           {{"None", Part::None},
            {"Head", Part::Head},
            {"Body", Part::Body},
            {"PolePoint", Part::PolePoint}});
}

}  // namespace bm
