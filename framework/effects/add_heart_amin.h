#pragma once
// A fan icon that pops up, floats high with a sideways drift, fades and grows out, and removes
// itself; on real time, so it also plays under a paused dialog.

#include "engine/core/component.h"

namespace bm {

class AddHeartAmin : public Component {
public:
    static constexpr float kLifetime = 3.1f;

    void Start() override;
};

}  // namespace bm
