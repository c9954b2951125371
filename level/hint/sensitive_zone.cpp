#include "level/hint/sensitive_zone.h"

#include "engine/core/world.h"

namespace bm {

void SensitiveZone::DestroySelf() {
    Destroy(gameObject());
}

void SensitiveZone::OnDestroy() {
    pathCreator_.Reset();
    next_.Reset();
}

}  // namespace bm
