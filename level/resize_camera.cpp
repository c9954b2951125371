/*
 * The aspect cancels out of the half width, which stays 5.4, while the half height varies: aspect
 * 0.5625 gives 9.6 and aspect 0.5 gives 10.8.
 */
#include "level/resize_camera.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/reg.h"

namespace bm {

void ResizeCamera::Awake() {
    myCamera = gameObject()->GetComponent<Camera>();
    float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    float size = 0.5625f / aspect * 9.6f;
    if (Camera* camera = myCamera.Get()) camera->halfWidth = aspect * size;
    Reg::Get().ScreenSize = {aspect * size, size};
}

}  // namespace bm
