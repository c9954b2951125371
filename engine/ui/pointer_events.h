#pragma once
// Pointer events of the UI: a component receives one by implementing its handler. Events go to
// the top-most raycast target under the finger and from there up to the first object whose
// components handle them: a label's click reaches the button it sits on.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                     // screen pixels, origin bottom left
    Vec2 delta;                        // since the last frame
    Vec2 pressPosition;                // where the finger went down
    Weak<GameObject> pointerEnter;     // under the finger now
    Weak<GameObject> pointerPress;     // took the press (down handler, else click handler)
    Weak<GameObject> rawPointerPress;  // hit when the finger went down
    Weak<GameObject> pointerDrag;      // takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Told at the press when it may drag, before the threshold decides.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace bm
