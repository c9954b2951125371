/*
 * Moves an object along its waypoints by time instead of adding up steps: each frame places it at
 * the fraction of the current segment that the time since lastWaypointSwitchTime accounts for.
 * Update does nothing until OnActiveGhost sets isActive, which needs the listener that Start
 * registers and OnDestroy removes.
 */
#include "level/objects/move_enemy.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void MoveEnemy::Fields(FieldReader& f) {
    f("waypoints", waypoints)("speed", speed);
}

void MoveEnemy::Start() {
    lastWaypointSwitchTime = static_cast<float>(Time::time());
    if (waypoints.size() < 2)
        Log::Warning("ghost " + gameObject()->name() + " has fewer than two waypoints");
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_ACTIVE_GHOST, this,
                                                &MoveEnemy::OnActiveGhost);
    listening_ = true;
}

void MoveEnemy::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_ACTIVE_GHOST, this,
                                                   &MoveEnemy::OnActiveGhost);
}

void MoveEnemy::OnActiveGhost(const AppEvent<std::string>& evt) {
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"GhostTrigger1", "Ghost1"}, {"GhostTrigger2", "Ghost2"}, {"GhostTrigger3", "Ghost3"}};
    // Each ghost hears every trigger's event and answers only if its own object name is paired
    // with that trigger.
    for (auto [trigger, ghost] : kPairs)
        if (evt.data() == trigger && gameObject()->name() == ghost) {
            isActive = true;
            // Without this restart the time spent waiting would count as walking, and the ghost
            // would jump ahead on its first frame.
            lastWaypointSwitchTime = static_cast<float>(Time::time());
            return;
        }
}

// The index is not checked here, so callers keep it within the list. A destroyed waypoint is
// replaced by the ghost's own position.
Vec3 MoveEnemy::Waypoint(int index) const {
    GameObject* o = waypoints[static_cast<size_t>(index)].Get();
    return o ? o->transform().position() : transform().position();
}

void MoveEnemy::Update() {
    if (!isActive || waypoints.size() < 2) return;
    Vec3 a = Waypoint(currentWaypoint);
    Vec3 b = Waypoint(currentWaypoint + 1);
    endPosition = b;
    if (!isInitRotate) {
        isInitRotate = true;
        RotateIntoMoveDirection();
    }
    float now = static_cast<float>(Time::time());
    float length = (b - a).Length();
    // A segment 6 long at speed 2 takes 3 seconds, so 1.5 seconds in the fraction is 0.5. A
    // segment without length, or a speed that is not positive, counts as finished at once.
    float fraction =
        length > 0 && speed > 0 ? (now - lastWaypointSwitchTime) / (length / speed) : 1;
    fraction = std::clamp(fraction, 0.f, 1.f);
    transform().SetPosition(a + (b - a) * fraction);
    // Arrival goes by the fraction: the place read back through a parent's transform need
    // not equal the waypoint to the last bit.
    if (fraction >= 1 && currentWaypoint < static_cast<int>(waypoints.size()) - 2) {
        // The bound in the test keeps currentWaypoint + 1 a valid index: with 4 waypoints it stops
        // at 2, the segment from 2 to 3. There the fraction stays 1 and holds the ghost at the
        // end.
        ++currentWaypoint;
        lastWaypointSwitchTime = now;
        RotateIntoMoveDirection();
    }
}

void MoveEnemy::RotateIntoMoveDirection() {
    if (waypoints.size() < 2) return;
    // Only the sign matters; a purely vertical segment gives 0 and keeps the last facing.
    float dx = Waypoint(currentWaypoint + 1).x - Waypoint(currentWaypoint).x;
    Transform* sprite = transform().Find("Sprite");
    if (!sprite) return;
    if (dx > 0)
        sprite->SetLocalScale({-1, 1, 1});
    else if (dx < 0)
        sprite->SetLocalScale({1, 1, 1});
}

float MoveEnemy::distanceToGoal() const {
    if (waypoints.size() < 2) return 0;
    // Uses the endPosition that Update stored. With waypoints at x 0, 4 and 10 and the ghost at 1
    // on the first segment, 3 plus 6 gives 9.
    float left = (endPosition - transform().position()).Length();
    for (int i = currentWaypoint + 1; i + 1 < static_cast<int>(waypoints.size()); ++i)
        left += (Waypoint(i + 1) - Waypoint(i)).Length();
    return left;
}

}  // namespace bm
