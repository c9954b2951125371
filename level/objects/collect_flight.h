#pragma once
// The flight of a collected goal or coin: its image rises on a screen canvas from where the
// object stood, swells and fades, on real time so a pause does not hold it.

#include <functional>

#include "engine/core/math.h"

namespace bm {

class GameObject;
class UiImage;

// Places the image of the canvas object over the world point and starts the flight; done runs
// when it ends. False when the canvas, its image or the camera is missing.
bool FlyCollected(GameObject* canvasObject, UiImage* image, Vec3 worldPoint,
                  std::function<void()> done = {});

}  // namespace bm
