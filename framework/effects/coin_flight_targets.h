#pragma once
// The places coin flights aim at: the coin icons of the counters now alive, in the order they
// woke. Held weakly, so a counter of an unloaded scene never becomes a target.

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class CoinFlightTargets {
public:
    static std::vector<Weak<GameObject>>& List() {
        static std::vector<Weak<GameObject>> targets;
        return targets;
    }
    static void Add(GameObject* t) { List().emplace_back(t); }
    static void Remove(GameObject* t) {
        auto& list = List();
        std::erase_if(list, [t](const Weak<GameObject>& w) { return !w || w.Get() == t; });
    }
    // The world position of the most recently woken target still alive.
    static std::optional<Vec3> Last() {
        auto& list = List();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it) return (*it)->transform().position();
        return std::nullopt;
    }
};

}  // namespace bm
