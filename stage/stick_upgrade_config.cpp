/*
 * Turns the upgrade JSON into a StickUpgradeConfig: FromJson reads the venues itself and passes
 * the three item lists to ReadItems, while Fallback builds a minimal config without any JSON.
 */
#include <nlohmann/json.hpp>

#include "data/json_read.h"
#include "stage/stick_upgrade_types.h"

namespace bm {
namespace {

// Entries that are not objects are skipped; the rest keep their order in the file.
std::vector<StickUpgradeItem> ReadItems(const nlohmann::json& root, std::string_view key) {
    std::vector<StickUpgradeItem> items;
    for (const auto& entry : JsonRead::Array(root, key)) {
        if (!entry.is_object()) continue;
        StickUpgradeItem item;
        item.type = static_cast<StickUpgradeType>(JsonRead::Int(entry, "type"));
        item.id = JsonRead::Int(entry, "id");
        item.level = JsonRead::Int(entry, "level");
        item.is_rare = JsonRead::Bool(entry, "is_rare");
        item.unlock_progress = JsonRead::Int(entry, "unlock_progress");
        item.name = JsonRead::Text(entry, "name");
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

StickUpgradeConfig StickUpgradeConfig::FromJson(const nlohmann::json& root) {
    StickUpgradeConfig config;
    // Static, because the reference below may bind to it. A missing or non-object stage_config
    // then reads as an empty object, and the item lists are still read.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    const nlohmann::json& stage = root.contains("stage_config") && root["stage_config"].is_object()
                                      ? root["stage_config"]
                                      : kEmpty;
    config.stage_config.name = JsonRead::Text(stage, "name");
    for (const auto& entry : JsonRead::Array(stage, "levels")) {
        if (!entry.is_object()) continue;
        StickStageLevel level;
        level.name = JsonRead::Text(entry, "name");
        level.hearts = JsonRead::Int(entry, "hearts");
        // The level is the position among accepted entries, not a JSON field: if the second of
        // three entries is not an object, the other two become levels 1 and 2.
        level.level = static_cast<int>(config.stage_config.levels.size()) + 1;
        config.stage_config.levels.push_back(std::move(level));
    }
    config.upgrade_items = ReadItems(root, "upgrade_items");
    config.upgrade_stickmen = ReadItems(root, "upgrade_stickmen");
    config.unlock_stickmen = ReadItems(root, "unlock_stickmen");
    return config;
}

// One venue at level 1 that needs no hearts, so the venue list is not empty; the item lists stay
// empty.
StickUpgradeConfig StickUpgradeConfig::Fallback() {
    StickUpgradeConfig config;
    config.stage_config.levels.push_back({"Street", 0, 1});
    return config;
}

}  // namespace bm
