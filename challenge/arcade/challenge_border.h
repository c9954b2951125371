#pragma once
// Puts the arcade's ceiling just under the HUD and its floor at the bottom edge of whatever
// screen shape the camera shows.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ChallengeBorder : public Component {
public:
    Weak<GameObject> topTransform;
    Weak<GameObject> bottomTransform;

    void Fields(FieldReader& f) override;
    void Start() override;
};

}  // namespace bm
