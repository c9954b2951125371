#pragma once
// A hazard that switches: every interval seconds it turns deadly (red, tag "Danger") or
// harmless (teal, tag "Ground"), the first switch making it deadly.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class DangerChangeable : public Component {
public:
    float interval = 2;
    Color color1;
    Color color2;
    float time = 0;
    bool isDanger = false;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void ChangeState();
};

}  // namespace bm
