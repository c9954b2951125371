#pragma once
// Finds a level's own tutorial guide: a template per real level id, shown until the level is
// passed.

#include <memory>

namespace bm {

struct Template;

class LevelGuideManager {
public:
    static constexpr const char* kPrefix = "Prefabs/Guides/Guide_";
    static LevelGuideManager& Instance();

    // None once the level of this order has been passed, or when it has no guide.
    std::shared_ptr<const Template> GetLevelPrefab(int level) const;
};

}  // namespace bm
