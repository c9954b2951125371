/*
 * Fits a root canvas to the screen or to a camera's view, and converts between world, screen and
 * pixel coordinates. RenderCamera decides the mode for the rest: with a camera, world units scale
 * to its pixel rectangle; without one, a world unit is one pixel. UpdatePlacement stores its
 * results, so it must run again when the screen, camera or scaler changes. Screen y counts up from
 * the bottom, pixel y down from the top.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/live_list.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace bm {
namespace {
LiveList<Canvas>& Registry() {
    static LiveList<Canvas> canvases;
    return canvases;
}
}  // namespace

void Canvas::Fields(FieldReader& f) {
    f.Enum("renderMode", renderMode,
           {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    f("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder)("planeDistance",
                                                                          planeDistance);
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    UpdatePlacement();
}

void Canvas::OnEnable() {
    Registry().Add(this);
}

void Canvas::OnDisable() {
    Registry().Remove(this);
}

// The mode follows the camera, with null meaning overlay, and the placement is redone because it
// depends on both.
void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    renderMode = camera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    UpdatePlacement();
}

// A missing, inactive or disabled camera gives way to the main one. If that is null too, callers
// treat the canvas as an overlay even in camera mode.
Camera* Canvas::RenderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = camera_.Get();
    if (cam && cam->isActiveAndEnabled()) return cam;
    return Camera::main();
}

// Disabled canvases higher up do not count.
bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// The y axis is negative because pixel y runs down. For a camera at x = 2 with halfWidth 5 and a
// rectangle 1000 pixels wide from 0, ppu is 100 and the origin 500 - 200 = 300, so world x 2 lands
// at 500, the middle.
UiAffine Canvas::WorldToPixel() const {
    float h = static_cast<float>(Screen::height());
    if (Camera* cam = RenderCamera()) {
        Rect pr = cam->pixelRect();
        float ppu = pr.width / (2 * cam->halfWidth);
        Vec2 c = cam->transform().position().xy();
        return {{pr.x + pr.width / 2 - c.x * ppu, h - (pr.y + pr.height / 2 - c.y * ppu)},
                {ppu, 0},
                {0, -ppu}};
    }
    return {{0, h}, {1, 0}, {0, -1}};
}

UiAffine Canvas::OwnSpaceToPixel() const {
    UiAffine m = WorldToPixel();
    Vec2 p = transform().position().xy();
    if (Camera* cam = RenderCamera()) {
        Rect pr = cam->pixelRect();
        float ppu = pr.width / (2 * cam->halfWidth);
        Vec2 c = cam->transform().position().xy();
        float h = static_cast<float>(Screen::height());
        m.origin = {pr.x + pr.width / 2 + (p.x - c.x) * ppu,
                    h - (pr.y + pr.height / 2 + (p.y - c.y) * ppu)};
    } else {
        m.origin = m.Apply(p);
    }
    return m;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    Vec2 pixel{screen.x, static_cast<float>(Screen::height()) - screen.y};
    Vec2 world;
    WorldToPixel().Inverse(pixel, world);
    return {world.x, world.y, transform().position().z};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    Vec2 pixel = WorldToPixel().Apply(world.xy());
    return {pixel.x, static_cast<float>(Screen::height()) - pixel.y};
}

// Sizes the rect to the view divided by s and scales it by s, so it covers the view at any scale.
// On 1920 x 1080 with s = 2 the rect is 960 x 540; a camera with 100 pixels per unit makes the
// world scale 0.02 and the width 19.2 units.
void Canvas::UpdatePlacement() {
    if (!isRootCanvas()) return;
    Camera* cam = RenderCamera();
    Rect pr =
        cam ? cam->pixelRect()
            : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFor({pr.width, pr.height}) : 1.f;
    // Written as !(s > 0) so that NaN is caught too; s divides the size below.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    scaleFactor_ = s;
    Vec3 position;
    float worldScale = s;
    if (cam) {
        float ppu = pr.width / (2 * cam->halfWidth);
        Vec3 c = cam->transform().position();
        position = {c.x, c.y, c.z + planeDistance};
        worldScale = s / ppu;
    } else {
        position = {pr.width / 2, pr.height / 2, 0};
    }
    Transform& t = transform();
    t.SetPosition(position);
    t.SetRotation(0);
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // A parent scaled to 0 would give infinity, so the value then stays undivided.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    t.SetLocalScale(
        {divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), t.localScale().z});
    RectTransform::Of(gameObject())->SetDriven({pr.width / s, pr.height / s});
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry().Items())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Camera canvases compare by sorting layer, then sortingOrder; overlays by sortingOrder alone.
    // Ties keep the registry's order, which is why the sort is stable.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        bool ca = a->RenderCamera() != nullptr, cb = b->RenderCamera() != nullptr;
        if (ca != cb) return ca;  // overlays go on top
        if (ca) {
            int la = SortingLayers::Order(a->sortingLayerName);
            int lb = SortingLayers::Order(b->sortingLayerName);
            if (la != lb) return la < lb;
        }
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

// Goes on to the top and keeps the last match, so the highest enabled canvas wins; the object's
// own counts too.
Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* root = nullptr;
    for (const GameObject* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::current()) ui->Layout();
}

// Leaves local untouched on false. A scale of 0 in x or y cannot be inverted, so it counts as a
// failure.
bool ScreenPointToLocal(const RectTransform* rect, Vec2 screenPoint, Vec2& local) {
    if (!rect) return false;
    Canvas* canvas = Canvas::RootOf(rect->gameObject());
    if (!canvas) return false;
    Vec3 world = canvas->ScreenToWorld(screenPoint);
    const Transform& t = rect->transform();
    if (t.lossyScale().x == 0 || t.lossyScale().y == 0) return false;
    local = t.InverseTransformPoint(world).xy();
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocal(rect, screenPoint, local) && rect->rect().Contains(local);
}

void CanvasScaler::Fields(FieldReader& f) {
    f.Enum("uiScaleMode", uiScaleMode,
           {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    f("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight)(
        "scaleFactor", scaleFactor);
}

// For a 200 x 50 screen against a 100 x 100 reference the logs are 1 and -1; a match of 0.5 blends
// them to 0, a scale of 1, where averaging 2 and 0.5 would give 1.25.
float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Blended in log space, so that halfway between width and height is fair to both.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(math::Lerp(w, h, math::Clamp01(matchWidthOrHeight)));
}

void CanvasGroup::Fields(FieldReader& f) {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts)(
        "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace bm
