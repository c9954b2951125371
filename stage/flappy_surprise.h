#pragma once
// The flying pig's flight: in from the right edge, stepping left with a bobbing height pattern,
// turning back beyond the far edge, back and forth until the home screen takes it away.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class FlappySurprise : public Component {
public:
    float speed = 1.8f;
    std::vector<float> flyPositionYArray{150, 0, 230, 0, -100, 0};
    float moveX = -100;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    int postionYIndex = 0;
    float positionFrom = 0, positionTo = 0, initPositionY = 0;
    Vec3 newPosition;
};

}  // namespace bm
