#pragma once
// A spotlight of the older lights frame: a projector whose sprite follows the Light level and
// beams that open with a grow-in and sweep once, speeding up, between two angles.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class RotationPivot;

class SpotLight : public Component {
public:
    std::vector<Weak<GameObject>> beamArray;  // beam 0 keeps its template state
    std::vector<std::string> projectorImages;
    Weak<GameObject> projector;
    Weak<RotationPivot> rotationPivot;
    float rotationFrom = 0, rotationTo = 0, currentRotation = 0;
    float rotationSpeed = 1.2f;      // degrees per frame
    float rotationSpeedPlus = 0.1f;  // added each frame

    void Fields(FieldReader& f) override;
    void Update() override;

    void SetLight(int level, float from, float to);
    void SetColor(int level, Color color, float alpha, int first, int from);
    void ShowWithAnim();
};

// Turns its target about this object's position, as if the target hung from it.
class RotationPivot : public Component {
public:
    Weak<GameObject> target;

    void Fields(FieldReader& f) override;
    void SetRotation(float worldDegrees);
};

}  // namespace bm
