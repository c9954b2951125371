/*
 * Converts between world units and screen pixels for an orthographic camera and finds the main one
 * by walking the object tree. The conversions go through pixelRect, so they follow the viewport
 * and the current screen size.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"

namespace bm {

void Camera::Fields(FieldReader& f) {
    // The locals start from the current values, so whatever the reader leaves alone is written
    // back unchanged.
    Vec2 viewportPos{viewport.x, viewport.y}, viewportSize{viewport.width, viewport.height};
    int mask = static_cast<int>(cullingMask);
    f("backgroundColor", backgroundColor)("halfWidth", halfWidth)("depth", depth)(
        "cullingMask", mask)("viewportPosition", viewportPos)("viewportSize", viewportSize);
    cullingMask = static_cast<unsigned>(mask);
    viewport = {viewportPos.x, viewportPos.y, viewportSize.x, viewportSize.y};
}

Rect Camera::pixelRect() const {
    return {viewport.x * Screen::width(), viewport.y * Screen::height(),
            viewport.width * Screen::width(), viewport.height * Screen::height()};
}

float Camera::orthographicSize() const {
    Rect r = pixelRect();
    // With halfWidth 5.4 on 1080 by 1920 pixels this is 5.4 * 1920 / 1080 = 9.6. A zero width
    // would divide by zero.
    return r.width > 0 ? halfWidth * r.height / r.width : halfWidth;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect r = pixelRect();
    Vec3 c = transform().position();
    // Pixels per world unit: 1080 / 10.8 = 100, so a point 2 units right of the camera lands at
    // 540 + 200 = 740.
    float ppu = r.width / (2 * halfWidth);
    return {r.x + r.width / 2 + (world.x - c.x) * ppu, r.y + r.height / 2 + (world.y - c.y) * ppu,
            world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect r = pixelRect();
    Vec3 c = transform().position();
    float ppu = r.width / (2 * halfWidth);
    return {c.x + (screen.x - r.x - r.width / 2) / ppu, c.y + (screen.y - r.y - r.height / 2) / ppu,
            c.z + screen.z};
}

namespace {
Camera* FindCamera(GameObject* o, bool wantMain) {
    if (!o->activeInHierarchy()) return nullptr;
    if (auto* cam = o->GetComponent<Camera>();
        cam && cam->enabled() && (!wantMain || o->CompareTag("MainCamera")))
        return cam;
    for (Transform* child : o->transform().children())
        if (Camera* cam = FindCamera(child->gameObject(), wantMain)) return cam;
    return nullptr;
}
}  // namespace

Camera* Camera::main() {
    // Two full passes, so a tagged camera deep in the tree wins over an untagged one met earlier.
    for (bool wantMain : {true, false})
        for (GameObject* root : World::Get().roots())
            if (Camera* cam = FindCamera(root, wantMain)) return cam;
    return nullptr;
}

}  // namespace bm
