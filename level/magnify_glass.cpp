/*
 * Aims a second camera at the spot under the pointer and draws it into a square part of the
 * screen. Start measures that square and subscribes to the show and hide events; the two handlers
 * switch the frame and the camera on or off and set mShowing, and Update moves both only while it
 * is set.
 */
#include "level/magnify_glass.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void MagnifyGlass::Fields(FieldReader& f) {
    f("magnifyCamera", magnifyCamera)("magnifyBorders", magnifyBorders)("parent", parent);
}

void MagnifyGlass::Start() {
    Camera* main = Camera::main();
    Camera* view = magnifyCamera.Get();
    if (main && magnifyBorders) {
        Vec3 at = magnifyBorders->transform().position();
        Vec3 corner{kBorderHalfSide, kBorderHalfSide, 0};
        float left = main->WorldToScreenPoint(at - corner).x;
        float right = main->WorldToScreenPoint(at + corner).x;
        // The frame's side in pixels, measured once here and reused by Update. The side is 2 *
        // 1.24 = 2.48 world units, so at 100 pixels a unit it comes to 248.
        magnifySize = std::fabs(right - left);
    }
    // The view is square, so its half width is its orthographic size.
    if (main && view) view->halfWidth = main->orthographicSize() / kZoom;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::EVENT_SHOW_MAGNIFY_GLASS, this, &MagnifyGlass::ShowMagnify);
    bus.AddEventListener(EventName::EVENT_HIDE_MAGNIFY_GLASS, this, &MagnifyGlass::HideMagnify);
    listening_ = true;
}

void MagnifyGlass::OnDestroy() {
    // If Start never ran there is nothing to remove, and the registry may already be gone.
    if (!listening_ || !Reg::exists()) return;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::EVENT_SHOW_MAGNIFY_GLASS, this, &MagnifyGlass::ShowMagnify);
    bus.RemoveEventListener(EventName::EVENT_HIDE_MAGNIFY_GLASS, this, &MagnifyGlass::HideMagnify);
}

void MagnifyGlass::ShowMagnify(const AppEvent<>&) {
    if (GameObject* border = magnifyBorders.Get()) border->SetActive(true);
    if (Camera* view = magnifyCamera.Get()) view->gameObject()->SetActive(true);
    mShowing = true;
}

void MagnifyGlass::HideMagnify(const AppEvent<>&) {
    if (GameObject* border = magnifyBorders.Get()) border->SetActive(false);
    if (Camera* view = magnifyCamera.Get()) view->gameObject()->SetActive(false);
    mShowing = false;
}

void MagnifyGlass::Update() {
    Camera* main = Camera::main();
    Camera* view = magnifyCamera.Get();
    GameObject* border = magnifyBorders.Get();
    if (!mShowing || !main || !view || !border) return;
    Vec2 pointer = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    float cameraZ = main->transform().position().z;
    Vec3 world = main->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The view camera keeps the main camera's depth; only x and y follow the pointer.
    mousePos = {world.x, world.y, cameraZ};
    view->transform().SetPosition(mousePos);
    // The frame's centre is 3 units above the pointer, so its lower edge clears it by 3 - 1.24 =
    // 1.76 units.
    border->transform().SetPosition({world.x, world.y + kBorderAboveFinger, 0});
    Vec3 lowerLeft = main->WorldToScreenPoint(border->transform().position() -
                                              Vec3{kBorderHalfSide, kBorderHalfSide, 0});
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The viewport is in fractions of the screen. With a 248-pixel side on a screen 1000 pixels
    // wide, a left edge at pixel 300 gives x 0.3 and width 0.248.
    view->viewport = {lowerLeft.x / w, lowerLeft.y / h, magnifySize / w, magnifySize / h};
    // Shown only after the frame and the viewport are in place.
    if (GameObject* shown = parent.Get()) shown->SetActive(true);
}

}  // namespace bm
