#include "level/camera/camera_smoothly_move.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace bm {

void CameraSmoothlyMove::StartMoving(GameObject* fromObject, GameObject* toObject, float moveSpeed,
                                     std::function<void()> actionStop) {
    if (fromObject) from = fromObject->transform().position();
    if (toObject) to = toObject->transform().position();
    SetPosition({isMoveX ? from.x : 0, isMoveY ? from.y : 0, 0});
    OnStop = std::move(actionStop);
    speed = moveSpeed;
    isStarting = true;
}

void CameraSmoothlyMove::StopMoving() {
    isStarting = false;
    if (OnStop) OnStop();
}

void CameraSmoothlyMove::SetPosition(Vec3 position) {
    Vec3 at = transform().position();
    transform().SetPosition({position.x, position.y, at.z});
}

bool CameraSmoothlyMove::IsPositonEquals(Vec3 target) const {
    Vec3 at = transform().position();
    bool y = std::fabs(at.y - target.y) <= 0.01f;
    return isMoveX ? y && std::fabs(at.x - target.x) <= 0.01f : y;
}

void CameraSmoothlyMove::Update() {
    if (!isStarting) return;
    if (delayTotal < delay) {
        delayTotal += Time::deltaTime();
        return;
    }
    timeTotal += Time::deltaTime();
    Vec3 target{isMoveX ? to.x + offsetX : 0, isMoveY ? to.y + offsetY : 0, 0};
    Vec3 at = transform().position();
    Vec2 left = target.xy() - at.xy();
    float step = speed * timeTotal;
    float length = left.Length();
    Vec2 next = length <= step || length == 0 ? target.xy() : at.xy() + left * (step / length);
    SetPosition({next.x, next.y, 0});
    if (IsPositonEquals(target)) {
        isStarting = false;
        if (OnStop) OnStop();
    }
}

}  // namespace bm
