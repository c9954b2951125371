/*
 * Moves its object by easing it towards one way point after another. Start works out the two turn
 * points and places the object at the right one; Update picks the next point when the current one
 * is near and turns round past positionTo. Positions are local to the parent throughout.
 */
#include "stage/flappy_surprise.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"

namespace bm {

void FlappySurprise::Fields(FieldReader& f) {
    f("speed", speed)("flyPositionYArray", flyPositionYArray)("moveX", moveX);
}

void FlappySurprise::Start() {
    // Edges in the parent's own units (the canvas's), so the turn points hold on any screen.
    float own = 0, parentWidth = 1080;
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) own = rect->size().x;
    if (Transform* parent = transform().parent())
        if (auto* rect = parent->gameObject()->GetComponent<RectTransform>())
            parentWidth = rect->size().x;
    // An object 200 wide in a parent 1080 wide turns at 640 and -640, where a centred one is just
    // out of view.
    float a = std::round(own / 2 + parentWidth / 2);
    positionFrom = a;
    positionTo = -a;
    initPositionY = transform().localPosition().y;
    newPosition = {a, initPositionY, 0};
    transform().SetLocalPosition(newPosition);
}

void FlappySurprise::Update() {
    Vec3 at = transform().localPosition();
    Vec2 gap{newPosition.x - at.x, newPosition.y - at.y};
    // Easing slows down near its target, so the next point is chosen 100 units early to keep the
    // flight moving. At the start the gap is zero, so the first step is picked at once.
    if (gap.Length() < 100) {
        float offset =
            flyPositionYArray.empty()
                ? 0
                : flyPositionYArray[static_cast<size_t>(postionYIndex) % flyPositionYArray.size()];
        newPosition = {at.x + moveX, initPositionY + offset, 0};
        postionYIndex = flyPositionYArray.empty()
                            ? 0
                            : (postionYIndex + 1) % static_cast<int>(flyPositionYArray.size());
        // newPosition was set with the old moveX, so the object flies one more step outwards
        // before it comes back mirrored.
        if ((moveX > 0 && at.x >= positionTo) || (moveX < 0 && at.x <= positionTo)) {
            positionFrom = -positionFrom;
            positionTo = -positionTo;
            moveX = -moveX;
            Vec3 scale = transform().localScale();
            transform().SetLocalScale({-scale.x, scale.y, scale.z});
        }
    }
    // The cap makes a long frame land on the point instead of shooting past it.
    float t = std::min(1.0f, Time::deltaTime() * speed);
    at = transform().localPosition();
    transform().SetLocalPosition(
        {at.x + (newPosition.x - at.x) * t, at.y + (newPosition.y - at.y) * t, 0});
}

}  // namespace bm
