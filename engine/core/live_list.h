#pragma once
// Objects of one kind that have signed themselves in (canvases, animators when enabled), in the
// order they did, held weakly so that one destroyed without signing out is simply skipped.

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace bm {

template <class T>
class LiveList {
public:
    // Moves an object already in the list to the end.
    void Add(T* object) {
        Remove(object);
        items_.push_back(object);
    }
    void Remove(T* object) {
        std::erase_if(items_, [object](const Weak<T>& w) { return !w || w.Get() == object; });
    }
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const Weak<T>& w : items_)
            if (T* t = w.Get()) out.push_back(t);
        return out;
    }

private:
    std::vector<Weak<T>> items_;
};

}  // namespace bm
