/*
 * Turns one JSON node of the catalogue into plain fields and answers questions about its levels
 * and chapters from them. The constructor reads everything once; the other methods change nothing,
 * and the chapter count divides by LevelsPerChapter rather than by the raw field.
 */
#include "data/challenge_config.h"

#include "data/json_read.h"
#include "engine/core/log.h"
#include "framework/localization/localized_text.h"

namespace bm {

ChallengeConfig::ChallengeConfig(const nlohmann::json& node)
    : order(JsonRead::Int(node, "order")),
      id(JsonRead::Int(node, "id")),
      name(JsonRead::Text(node, "name")),
      nameKey(JsonRead::Text(node, "name_key")),
      namePrefix(JsonRead::Text(node, "name_prefix")),
      levelCountPerChapter(JsonRead::Int(node, "level_count_per_chapter")),
      levels(JsonRead::IntList(node, "levels")),
      maxReviveCountPerChapter(JsonRead::Int(node, "max_revive_count_per_chapter")),
      failCountShowBack(JsonRead::Int(node, "fail_count_show_back")) {
    // The bad value stays in the field, so code that divides by it must call LevelsPerChapter
    // instead.
    if (levelCountPerChapter < 1)
        Log::Warning("challenge " + std::to_string(id) +
                     " has no valid level_count_per_chapter; each level counts as a chapter");
}

std::string ChallengeConfig::DisplayName() const {
    return nameKey.empty() ? name : LocalizedText::Text(nameKey);
}

int ChallengeConfig::GetLevelId(int levelOrder) const {
    if (levels.empty()) return 1;
    if (levelOrder >= 1 && levelOrder <= GetLevelCount())
        return levels[static_cast<size_t>(levelOrder - 1)];
    // Also reached for an order of 0 or below, so with a filled list the result is always one of
    // its entries.
    return levels.front();
}

int ChallengeConfig::GetChapterCount() const {
    return GetLevelCount() / LevelsPerChapter();
}

int ChallengeConfig::LevelsPerChapter() const {
    return levelCountPerChapter < 1 ? 1 : levelCountPerChapter;
}

}  // namespace bm
