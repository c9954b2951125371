#include "level/offers/level_guide_manager.h"

#include <string>

#include "data/game_record.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"

namespace bm {

LevelGuideManager& LevelGuideManager::Instance() {
    static LevelGuideManager instance;
    return instance;
}

std::shared_ptr<const Template> LevelGuideManager::GetLevelPrefab(int level) const {
    if (GameRecord::MaxPassedLevel() >= level) return nullptr;
    std::string path = kPrefix + std::to_string(GameRecord::GetRealLevelId(level));
    // Most levels have no guide: that is no error worth a log line.
    if (!Resources::Exists(path, {".json"})) return nullptr;
    return Templates::Load(path);
}

}  // namespace bm
