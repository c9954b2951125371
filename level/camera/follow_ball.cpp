#include "level/camera/follow_ball.h"

#include "engine/core/game_object.h"

namespace bm {

void FollowBall::LateUpdate() {
    GameObject* ball = player.Get();
    if (!isFollowing || !ball) return;
    Vec3 at = transform().position();
    Vec3 b = ball->transform().position();
    transform().SetPosition({isMoveX ? b.x + offsetX : at.x, isMoveY ? b.y + offsetY : at.y, at.z});
}

}  // namespace bm
