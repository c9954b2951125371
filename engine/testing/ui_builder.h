#pragma once
// Builds small UI trees in code for tests, and touches in canvas units: a root canvas scaled to
// the reference screen, rectangles under it, and a finger placed from the screen's centre.

#include "engine/core/game_object.h"
#include "engine/testing/engine_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bm::testing {

inline GameObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<CanvasScaler>();
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

// A centre-anchored rectangle at pos (from the parent's centre) of the given size.
inline GameObject* MakeRect(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent->transform(), false);
    RectTransform* rt = RectTransform::Of(o);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
}

template <class T>
T* MakeWidget(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
    return MakeRect(parent, name, pos, size)->AddComponent<T>();
}

// Finger 0 at points in units of the 1080 x 1920 canvas, from its centre, y up.
class UiFixture : public EngineFixture {
protected:
    void Down(Vec2 p) { TouchDown(540 + p.x, 960 - p.y); }
    void Move(Vec2 p) { TouchMove(540 + p.x, 960 - p.y); }
    void Up(Vec2 p) { TouchUp(540 + p.x, 960 - p.y); }
    void Tap(Vec2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    }
};

}  // namespace bm::testing
