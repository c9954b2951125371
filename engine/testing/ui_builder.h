#pragma once
// Builds small UI trees in code for tests: a root canvas scaled to the reference screen and
// rectangles under it.

#include "engine/core/game_object.h"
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

}  // namespace bm::testing
