#pragma once
// A ghost: it waits until the ball touches its trigger ("GhostTrigger1" wakes "Ghost1", and so
// on), then walks its waypoints segment by segment at its speed, facing the way it goes, and
// stays at the last one.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class GameObject;

class MoveEnemy : public Component {
public:
    std::vector<Weak<GameObject>> waypoints;
    int currentWaypoint = 0;
    float lastWaypointSwitchTime = 0;
    float speed = 1;
    bool isForward = true;
    bool isActive = false;
    bool isInitRotate = false;
    Vec3 endPosition;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnActiveGhost(const AppEvent<std::string>& evt);
    void RotateIntoMoveDirection();
    // Length of the way left: to the current segment's end, then every later segment.
    float distanceToGoal() const;

private:
    Vec3 Waypoint(int index) const;
    bool listening_ = false;
};

}  // namespace bm
