#pragma once
// Scales the UI's drag threshold with the screen's density, so a tap on a dense screen is not
// taken for a drag; never lowers it.

#include "engine/core/component.h"

namespace bm {

class DragThresholdUtil : public Component {
public:
    void Start() override;
};

}  // namespace bm
