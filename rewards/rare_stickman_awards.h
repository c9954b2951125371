#pragma once
// How rewards reach the stage store's rare stickmen without depending on the stage: the stage
// installs these at start-up; until it does, no rare stickman is ever given.

#include <functional>
#include <memory>
#include <string>

namespace bm {

struct StickUpgradeItem;

class RareStickmanAwards {
public:
    // The rare stickman to award (random, or the one the level's first pass earns), or null.
    static inline std::function<std::shared_ptr<StickUpgradeItem>(bool random)> Get;
    // The stickman's id (1 for the first rare one): the cells pick their own picture by it.
    static inline std::function<int(const StickUpgradeItem&)> Id;
    static inline std::function<std::string(const StickUpgradeItem&)> Sprite;
    static inline std::function<void(const StickUpgradeItem&)> Unlock;

    static std::shared_ptr<StickUpgradeItem> Award(bool random) {
        return Get ? Get(random) : nullptr;
    }
};

}  // namespace bm
