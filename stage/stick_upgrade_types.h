#pragma once
// The stage configuration's records (venues, the two upgrade tracks, the rare stickmen) and the
// next offer of a track, as the stage store reads and answers them.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bm {

// Stored in the configuration as its number. Stereo and Light make the item track, Dancer and
// Stickman the stickman track.
enum class StickUpgradeType { Stereo = 0, Light = 1, Dancer = 2, Stickman = 3 };

// Whether a type counts on the stickman track; any other value counts on the item track.
inline bool IsStickmanTrack(StickUpgradeType type) {
    return (static_cast<int>(type) & ~1) == 2;
}

struct StickUpgradeItem {
    StickUpgradeType type = StickUpgradeType::Stereo;
    int id = 0;
    int level = 0;
    bool is_rare = false;
    int unlock_progress = 0;
    std::string name;
};

struct StickStageLevel {
    std::string name;
    int hearts = 0;
    int level = 0;
};

struct StickStageConfig {
    std::string name;
    std::vector<StickStageLevel> levels;
};

struct StickUpgradeConfig {
    StickStageConfig stage_config;
    std::vector<StickUpgradeItem> upgrade_items;
    std::vector<StickUpgradeItem> upgrade_stickmen;
    std::vector<StickUpgradeItem> unlock_stickmen;

    // Reads the configuration text; missing keys read 0, "" or empty. Venue numbers become
    // their 1-based place.
    static StickUpgradeConfig FromJson(const nlohmann::json& root);
    // What the store runs on when the configuration is missing or broken: one venue and empty
    // tracks, so every offer answers none and nothing can be bought.
    static StickUpgradeConfig Fallback();
};

// The next offer of one track, made fresh on every query.
struct UpgradeItem {
    StickUpgradeType UpgradeType = StickUpgradeType::Stereo;
    std::string Name;
    int NextItemLevel = 0;
    float UnlockCoins = 0;
    int UnlockProgress = 0;
};

}  // namespace bm
