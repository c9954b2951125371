#pragma once
// The "Zzz" over a sleeping stickman: it grows, rises and fades in and out, over and over.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class Sequence;

class ZzzFadeLoop : public Component {
public:
    Vec3 originPosition;

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Sequence> loop_;
};

}  // namespace bm
