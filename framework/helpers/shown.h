#pragma once
// Shows or hides an optional part of a template: nothing happens when the part is not bound.

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace bm {

template <class C>
void SetShown(const Weak<C>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
inline void SetShown(const Weak<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace bm
