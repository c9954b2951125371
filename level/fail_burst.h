#pragma once
// The burst a ball leaves where it fails: the particle template played there for one second.

#include <string>

#include "engine/core/math.h"

namespace bm {

void PlayFailBurst(const std::string& particlePrefab, Vec3 position);

}  // namespace bm
