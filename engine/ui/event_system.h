#pragma once
// Pointer events for the UI. Each frame every touch is raycast against the canvases; the
// top-most raycast target under the finger (not under a canvas group that lets rays through,
// not clipped away by a mask) gets down, up and click, enter and exit as the finger comes and
// goes, and begin drag, drag and end drag once the finger has moved past the drag threshold:
// a press that turns into a drag ends without a click. The scene's "EventSystem" object carries
// the threshold; without one the default of 10 pixels holds.

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace bm {

class Canvas;
class Graphic;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem : public Component {
public:
    static constexpr int kDefaultDragThreshold = 10;
    int pixelDragThreshold = kDefaultDragThreshold;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

    static EventSystem* current();
    static int DragThreshold();

    // Every raycast target under a screen point (pixels, origin bottom left), top-most first.
    static std::vector<UiHit> RaycastAll(Vec2 screenPoint);
    // Whether a screen point lies on a raycast target of the UI.
    static bool IsPointerOverUI(Vec2 screenPoint);
    // Whether a finger that is down now lies on UI.
    static bool IsPointerOverUI(int fingerId);
    // Whether a finger that is down went down on UI (known from the frame after its press).
    static bool IsPressOnUI(int fingerId);
};

// The per-finger state of pointer events; the UI system runs it once a frame.
class PointerRouter {
public:
    void Process();
    void Clear() { pointers_.clear(); }
    // The state of a finger that is down, or null.
    const PointerEventData* Find(int fingerId) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Weak<GameObject>> hovered;  // entered, deepest first
    };
    void Press(Pointer& p, GameObject* hit);
    void Move(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit, bool canceled);
    void Hover(Pointer& p, GameObject* hit);

    std::map<int, Pointer> pointers_;
};

}  // namespace bm
