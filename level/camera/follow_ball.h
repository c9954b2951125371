#pragma once
// Holds the level camera on the ball after every frame's updates, on the axes it follows and
// with an offset; no smoothing.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class FollowBall : public Component {
public:
    bool isFollowing = false;
    Weak<GameObject> player;
    bool isMoveX = true;
    bool isMoveY = true;
    float offsetX = 0;
    float offsetY = 0;

    void LateUpdate() override;

    void StartFollowing(GameObject* ball) {
        player = ball;
        isFollowing = true;
    }
    void StopFollowing() { isFollowing = false; }
    void SetIsMoveX(bool value) { isMoveX = value; }
    void SetIsMoveY(bool value) { isMoveY = value; }
    void SetMoveOffset(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
};

}  // namespace bm
