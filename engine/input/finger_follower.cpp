/*
 * Each Update walks this frame's touches, skips fingers other than 0 and converts the pixel
 * position through the main camera, keeping the object's own z.
 */
#include "engine/input/finger_follower.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace bm {

void FingerFollower::Update() {
    Camera* cam = Camera::main();
    if (!cam) return;
    for (const Touch& t : Input::touches()) {
        if (t.fingerId != 0) continue;
        Vec3 world = cam->ScreenToWorldPoint(Vec3(t.position));
        transform().SetPosition({world.x, world.y, transform().position().z});
    }
}

}  // namespace bm
