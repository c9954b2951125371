#pragma once
// The root of a UI tree: a rectangle the size of the screen in canvas units, drawn over the
// world either straight onto the screen ("ScreenSpaceOverlay", world units are then screen
// pixels) or bound to a camera ("ScreenSpaceCamera", on the camera's plane and in its world
// units, so UI and world positions mix). Root canvases are drawn in sorting order: camera-bound
// ones by sorting layer and order, then overlays by order. A canvas inside another is only a
// group of its parent's tree.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_geometry.h"

namespace bm {

class Camera;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    float planeDistance = 100;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Binds the canvas to a camera (camera mode); null goes back to the screen overlay.
    void SetWorldCamera(Camera* camera);
    Camera* worldCamera() const { return camera_.Get(); }
    // The camera it is drawn with: its own or else the main one in camera mode; null overlay.
    Camera* RenderCamera() const;
    bool isRootCanvas() const;
    // Screen pixels per canvas unit, from the canvas scaler (1 without one).
    float scaleFactor() const { return scaleFactor_; }

    // World space to target pixels (origin top left).
    UiAffine WorldToPixel() const;
    // The canvas's own space, before its turn and scale, to target pixels: the canvas's origin
    // is placed from where it stands against its camera, so a canvas that moves with its
    // camera lands on the same pixels wherever the two are.
    UiAffine OwnSpaceToPixel() const;
    // A screen point (pixels, origin bottom left) in world space on the canvas plane.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Sizes and places the root to the screen or camera; the tree follows.
    void UpdatePlacement();

    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    // The root canvas above an object (itself included), or null.
    static Canvas* RootOf(const GameObject* object);
    // Runs layout now (groups and fitters) instead of at the next frame.
    static void ForceUpdateCanvases();

private:
    Weak<Camera> camera_;
    float scaleFactor_ = 1;
};

// A screen point (pixels, origin bottom left) in a UI element's own space; false when the
// element is not under a canvas or its space is flat.
bool ScreenPointToLocal(const RectTransform* rect, Vec2 screenPoint, Vec2& local);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint);

// Scales a canvas to the screen: by default to the reference portrait screen 1080 x 1920,
// matching its width.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
    float scaleFactor = 1;         // for ConstantPixelSize

    void Fields(FieldReader& f) override;
    float ScaleFor(Vec2 screenPixels) const;
};

// Fades a subtree and decides whether it takes pointer events.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldReader& f) override;
};

}  // namespace bm
