#pragma once
// One pan of the level camera from a start marker to a stop marker: it stands still for a
// moment, then moves towards the stop with a step that grows with the time spent moving, and
// calls back when it arrives. Only the axes it moves on count; the camera keeps its z.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class GameObject;

class CameraSmoothlyMove : public Component {
public:
    bool isStarting = false;
    Vec3 from;
    Vec3 to;
    float speed = 1;
    float timeTotal = 0;
    float delay = 0.6f;
    float delayTotal = 0;
    bool isMoveX = true;
    bool isMoveY = true;
    float offsetX = 0;
    float offsetY = 0;
    std::function<void()> OnStop;

    void Update() override;

    void StartMoving(GameObject* fromObject, GameObject* toObject, float moveSpeed,
                     std::function<void()> actionStop);
    void StopMoving();
    bool IsMoving() const { return isStarting; }
    void SetIsMoveX(bool value) { isMoveX = value; }
    void SetIsMoveY(bool value) { isMoveY = value; }
    void SetMoveOffset(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
    void SetPosition(Vec3 position);
    bool IsPositonEquals(Vec3 target) const;
};

}  // namespace bm
