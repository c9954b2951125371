#pragma once
// The headless engine tests and fuzz targets start from: a fresh world with physics, UI, tweens
// and animators, the reference portrait screen, preferences in memory, the engine's component
// types and its scene loader. Sound goes to SDL's dummy driver, so nothing waits for a sound card.

namespace bm {

void StartHeadlessWorld();

}  // namespace bm
