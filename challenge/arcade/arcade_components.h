#pragma once

namespace bm {

// The arcade run's component types.
void RegisterArcadeComponents();

}  // namespace bm
