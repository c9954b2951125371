#pragma once
// An arcade target: it slides in from off the screen edge to its resting place, counts one hit,
// then slides back out and goes away. Its scoring zones carry an `Obstacle` each.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;

class ChallengeItem : public Component {
public:
    enum class DirectionType { None = 0, Left = 1, Right = 2 };

    // The facing the template was drawn for.
    DirectionType Direction = DirectionType::None;
    Vec3 FromPosition;
    Vec3 ToPosition;
    bool AleadyHit = false;

    void Fields(FieldReader& f) override;

    // Starts off screen; a template drawn for the side it comes from is mirrored.
    void InitPosition(DirectionType side, Vec3 from, Vec3 to);
    std::shared_ptr<Sequence> Show();
    // Slides out after a pause and goes away; the callback runs 0.51 s after the call.
    void Hide(std::function<void()> callback);
};

// A scoring zone of a target; its collider is tagged "Finish".
class Obstacle : public Component {
public:
    enum class Part { None = 0, Head = 1, Body = 2, PolePoint = 3 };

    Weak<GameObject> target;
    Part part = Part::None;

    void Fields(FieldReader& f) override;
};

}  // namespace bm
