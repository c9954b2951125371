/*
 * Moves objects in two ways. The lift and the slanted block set a Rigidbody2D's velocity in
 * FixedUpdate, choosing the direction from the position read at that step, and do nothing without
 * a body. MoveHorizontal instead builds one looping tween in Start that changes its transform's
 * local x until OnDestroy kills it.
 */
#include "level/objects/path_movers.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {

void VerticalRelativeIntervalTranslate::Fields(FieldReader& f) {
    f("speed", speed)("distance", distance)("timeInterval", timeInterval)("upDirect", upDirect);
}

void VerticalRelativeIntervalTranslate::Awake() {
    body_ = gameObject()->GetComponent<Rigidbody2D>();
}

void VerticalRelativeIntervalTranslate::Start() {
    originY = transform().position().y;
    lastTime = static_cast<float>(Time::realtimeSinceStartup());
    direction = upDirect ? 1 : -1;
}

void VerticalRelativeIntervalTranslate::FixedUpdate() {
    Rigidbody2D* body = body_.Get();
    if (!body) return;
    float now = static_cast<float>(Time::realtimeSinceStartup());
    // While resting, the velocity is zeroed each step, since the body would otherwise keep the
    // last one it was given.
    if (now - lastTime < timeInterval) {
        body->SetVelocity({0, 0});
        return;
    }
    float y = transform().position().y;
    // With origin 3 and distance 2 the lift turns at 5 and at 3; the other branch mirrors this,
    // turning at 1 and at 3.
    if (upDirect) {
        if (y >= originY + distance) {
            direction = -1;
        } else if (y <= originY) {
            // Restarts the rest clock, yet the velocity set below still sends the body away from
            // the origin for this step; the rest check takes hold from the next one.
            lastTime = now;
            direction = 1;
        }
    } else {
        if (y <= originY - distance) {
            direction = 1;
        } else if (y >= originY) {
            lastTime = now;
            direction = -1;
        }
    }
    body->SetVelocity({0, speed * static_cast<float>(direction)});
}

void CustomTranslate::Fields(FieldReader& f) {
    f("speed", speed)("start", start)("end", end);
}

void CustomTranslate::Awake() {
    body_ = gameObject()->GetComponent<Rigidbody2D>();
    xDistance = end.x - start.x;
    yDistance = end.y - start.y;
    // Progress is judged on the longer axis, because on the shorter one start and end may coincide
    // and could not tell the two ends apart.
    flag = std::fabs(xDistance) >= std::fabs(yDistance) ? 0 : 1;
    float len = std::sqrt(xDistance * xDistance + yDistance * yDistance);
    usable_ = len > 0;
    if (!usable_) {
        // No direction to move in: the block stands still rather than fly off on a division.
        Log::Warning("mover " + gameObject()->name() + " has the same start and end; it stays");
        return;
    }
    // Splits the speed over the axes: from (0, 0) to (3, 4) at speed 5, the length 5 gives 3 and
    // 4, so the block still travels at 5.
    xSpeed = speed * xDistance / len;
    ySpeed = speed * yDistance / len;
}

void CustomTranslate::FixedUpdate() {
    Rigidbody2D* body = body_.Get();
    if (!body) return;
    if (!usable_) {
        body->SetVelocity({0, 0});
        return;
    }
    Vec3 at = transform().position();
    float p = flag == 0 ? at.x : at.y;
    float d = flag == 0 ? xDistance : yDistance;
    float a = flag == 0 ? start.x : start.y;
    float b = flag == 0 ? end.x : end.y;
    // The end may have the smaller coordinate, so the bounds are sorted first. With start.x 6 and
    // end.x 2, reaching 2 sets direction to -1, and as xSpeed is negative the block moves back
    // towards 6.
    float lo = std::fmin(a, b), hi = std::fmax(a, b);
    if (p <= lo)
        direction = d >= 0 ? 1 : -1;
    else if (p >= hi)
        direction = d >= 0 ? -1 : 1;
    float k = static_cast<float>(direction);
    body->SetVelocity({xSpeed * k, ySpeed * k});
}

void MoveHorizontal::Fields(FieldReader& f) {
    f("duration", duration)("from", from)("to", to);
}

void MoveHorizontal::Start() {
    Transform& t = transform();
    loop_ = Sequence::Create();
    // The move of zero duration puts the object back at from when a round begins; it then glides
    // to the other end and waits 2 seconds there.
    loop_->Append(Tweens::LocalMoveX(t, from, 0));
    loop_->Append(Tweens::LocalMoveX(t, to, duration));
    loop_->AppendInterval(2);
    loop_->SetLoops(-1).SetLink(gameObject());
}

void MoveHorizontal::OnDestroy() {
    // The sequence exists only once Start has run, hence the null test.
    if (loop_) loop_->Kill();
}

}  // namespace bm
