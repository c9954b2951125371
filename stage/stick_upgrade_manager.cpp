/*
 * Runs the purchase side of the stage store on two counters, one per upgrade track, each counting
 * single purchases. Awake loads the configuration and the saved counters, and the offers, prices,
 * affordable counts and completed item levels are then worked out from them on each query. Five
 * purchases complete one configuration item, so dividing a counter by five gives the place of the
 * item being bought. A purchase raises its counter and goes through SaveToLocal, while the venue
 * number is saved on its own by UpgradeStage.
 */
#include "stage/stick_upgrade_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/pref_keys.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/template/field_reader.h"

namespace bm {

void StickUpgradeManager::Fields(FieldReader& f) {
    f("config", config)("stickmanSprites", stickmanSprites)("stickmanShades", stickmanShades);
}

// Publishes instance_ last, once the configuration and the saved progress are in place. A new
// player gets venue 1 and zero for the rest, where a zero stickman choice means none was made.
void StickUpgradeManager::Awake() {
    LoadConfig();
    itemUpgradeLevel = CPlayerPrefs::GetInt(PrefKeys::StageItemLevel, 0);
    stickmanUpgradeLevel = CPlayerPrefs::GetInt(PrefKeys::StageStickmanLevel, 0);
    stageLevel = CPlayerPrefs::GetInt(PrefKeys::StageLevel, 1);
    selectedStickmanLevel = CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanLevel, 0);
    selectedStickmanId = CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanId, 0);
    instance_ = this;
}

void StickUpgradeManager::LoadConfig() {
    std::optional<nlohmann::json> root = Resources::LoadJson(config);
    if (root && root->is_object()) {
        upgradeConfig_ = StickUpgradeConfig::FromJson(*root);
        // A configuration that parses but lists no venue is dropped whole, its tracks included,
        // and falls through to the fallback below.
        if (!upgradeConfig_.stage_config.levels.empty()) return;
        Log::Error("stage configuration " + config +
                   " lists no venue; using one venue and no upgrades");
    } else {
        Log::Error("stage configuration " + config +
                   " is missing or broken; using one venue and no upgrades");
    }
    upgradeConfig_ = StickUpgradeConfig::Fallback();
}

// Clears the shared pointer only if it still names this store, so destroying an older store leaves
// a newer one reachable.
void StickUpgradeManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

// Venues.

const std::vector<StickStageLevel>& StickUpgradeManager::GetStageLevels() const {
    return upgradeConfig_.stage_config.levels;
}

StickStageLevel StickUpgradeManager::GetStageLevelInfo(int level) const {
    const auto& levels = GetStageLevels();
    if (levels.empty()) return {};
    // Venues count from 1. With three venues, level 99 gives index 2 and level -3 gives index 0.
    // The empty list has to be ruled out first, since clamp needs an upper bound no lower than 0.
    int index = std::clamp(level - 1, 0, static_cast<int>(levels.size()) - 1);
    return levels[static_cast<size_t>(index)];
}

std::int64_t StickUpgradeManager::GetStageUpgradeHearts(int level) const {
    if (level < 1) return 0;
    const auto& levels = GetStageLevels();
    // Past the last venue the threshold is the largest 64-bit value, so a fan balance does not
    // reach it.
    if (level > static_cast<int>(levels.size())) return std::numeric_limits<std::int64_t>::max();
    return levels[static_cast<size_t>(level - 1)].hearts;
}

// Checks neither fans nor the number of venues; the caller decides when a venue is due.
void StickUpgradeManager::UpgradeStage() {
    ++stageLevel;
    CPlayerPrefs::SetInt(PrefKeys::StageLevel, stageLevel);
    CPlayerPrefs::Save();
}

// The two tracks multiply. Twelve item and three stickman purchases give 3.4 x 1.12 = 3.808.
float StickUpgradeManager::GetHeartCountPerTap() const {
    return GetStageMultiplier() * GetStickmanMultiplier();
}

// Prices and offers.

float StickUpgradeManager::PriceInCoins(float price) {
    // The float power lands a hair above a whole number now and then; that is not a coin more.
    return std::ceil(price - 1e-3f);
}

// The level is the purchase being paid for, counted from 1, so callers pass the counter plus one.
// The tenth costs 1.5 x 1.1^10 = 3.89, rounded up to 4 coins.
float StickUpgradeManager::GetStageUpgradeCost(int level) {
    return PriceInCoins(1.5f * std::pow(1.1f, static_cast<float>(level)));
}

float StickUpgradeManager::GetStickmanUpgradeCost(int level) {
    return PriceInCoins(3.5f * std::pow(1.1f, static_cast<float>(level)));
}

// Answers none once the counter has passed the last item. With n = 7 the offer is the second item,
// NextItemLevel is 2 and the price is that of purchase 8, 4 coins. The bm:: prefix is needed
// because plain UpgradeItem names the member function inside this class.
std::optional<bm::UpgradeItem> StickUpgradeManager::NextOffer(bool stickmanTrack) const {
    const auto& list =
        stickmanTrack ? upgradeConfig_.upgrade_stickmen : upgradeConfig_.upgrade_items;
    int n = stickmanTrack ? stickmanUpgradeLevel : itemUpgradeLevel;
    int i = n / SUBLEVELS_IN_UPGRADE_LEVEL;
    if (i < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
    const StickUpgradeItem& item = list[static_cast<size_t>(i)];
    bm::UpgradeItem offer;
    offer.UpgradeType = item.type;
    offer.NextItemLevel = i + 1;
    offer.UnlockCoins = stickmanTrack ? GetStickmanUpgradeCost(n + 1) : GetStageUpgradeCost(n + 1);
    offer.UnlockProgress = item.unlock_progress;
    return offer;
}

std::optional<bm::UpgradeItem> StickUpgradeManager::GetCurrentUpgradeItem() const {
    return NextOffer(false);
}

std::optional<bm::UpgradeItem> StickUpgradeManager::GetCurrentStickmanUpgradeItem() const {
    return NextOffer(true);
}

// Adds up the rising prices until the sum exceeds the coins, then takes back the purchase that
// went over. From a fresh track 6 coins cover 2 + 2 + 2, and the fourth price brings the sum to 9,
// so the answer is 3. A running guide replaces this count altogether.
int StickUpgradeManager::AffordableCount(bool stickmanTrack) const {
    int guide = stickmanTrack ? guideStickCount : guideItemCount;
    if (guide > 0) return guide;
    const auto& list =
        stickmanTrack ? upgradeConfig_.upgrade_stickmen : upgradeConfig_.upgrade_items;
    int n = stickmanTrack ? stickmanUpgradeLevel : itemUpgradeLevel;
    int last = static_cast<int>(list.size()) * SUBLEVELS_IN_UPGRADE_LEVEL;
    float coins = GameRecord::CoinsVolume();
    int count = 0;
    float sum = 0;
    while (n + count + 1 <= last) {
        sum += stickmanTrack ? GetStickmanUpgradeCost(n + count + 1)
                             : GetStageUpgradeCost(n + count + 1);
        ++count;
        if (coins < sum) return count - 1;
    }
    return count;
}

int StickUpgradeManager::GetItemUpgradeCount() const {
    return AffordableCount(false);
}

int StickUpgradeManager::GetStickUpgradeCount() const {
    return AffordableCount(true);
}

// The type only selects the track; what is bought follows from the counter. The caller must have
// checked that an offer exists.
bool StickUpgradeManager::UpgradeItem(StickUpgradeType type) {
    // Has to be set before SaveToLocal, which returns at once without it.
    hasChange = true;
    int counter;
    if (IsStickmanTrack(type)) {
        // A guide started at 5 reaches 0 after five purchases, which hands the count back to the
        // coins; the next purchase takes it to -1, where it rests.
        if (guideStickCount >= 0) --guideStickCount;
        counter = ++stickmanUpgradeLevel;
    } else {
        if (guideItemCount >= 0) --guideItemCount;
        counter = ++itemUpgradeLevel;
    }
    SaveToLocal();
    return counter % SUBLEVELS_IN_UPGRADE_LEVEL == 0;
}

int StickUpgradeManager::GetItemUpgradeLevel(StickUpgradeType type) const {
    bool stickmanTrack = IsStickmanTrack(type);
    const auto& list =
        stickmanTrack ? upgradeConfig_.upgrade_stickmen : upgradeConfig_.upgrade_items;
    int n = stickmanTrack ? stickmanUpgradeLevel : itemUpgradeLevel;
    // Place of the last completed item, or -1 before the first is complete. With n = 7 it is 0;
    // the cap keeps a counter beyond the track's end inside the list.
    int place = std::min(n / SUBLEVELS_IN_UPGRADE_LEVEL, static_cast<int>(list.size())) - 1;
    // Walks back from the newest completed item, so the latest one of this type wins.
    for (int i = place; i >= 0; --i)
        if (list[static_cast<size_t>(i)].type == type) return list[static_cast<size_t>(i)].level;
    return type == StickUpgradeType::Stickman ? 1 : 0;
}

std::string StickUpgradeManager::GetUpgradeEventName(StickUpgradeType type) {
    switch (type) {
        case StickUpgradeType::Light:
            return "stage_level_up_light";
        case StickUpgradeType::Dancer:
            return "stage_level_up_dancer";
        case StickUpgradeType::Stickman:
            return "stage_level_up_stickman";
        default:
            return "stage_level_up_hifi";
    }
}

std::string StickUpgradeManager::GetUpgradeItemName(StickUpgradeType type) {
    switch (type) {
        case StickUpgradeType::Light:
            return "Lamp";
        case StickUpgradeType::Dancer:
            return "Dancer";
        case StickUpgradeType::Stickman:
            return "Accessories";
        default:
            return "Stereo";
    }
}

// Both limits are inclusive: reaching the required display level exactly and holding exactly the
// price still give the hint.
std::optional<bm::UpgradeItem> StickUpgradeManager::GetUnlockUpgradeGuideItem(
    int displayLevel) const {
    if (GiftManager::Instance().IsShowWinpageVideoButton()) return std::nullopt;
    // The item track's next offer is the only candidate, so ordering the candidates leaves it.
    std::optional<bm::UpgradeItem> offer = GetCurrentUpgradeItem();
    if (!offer) return std::nullopt;
    if (displayLevel < offer->UnlockProgress) return std::nullopt;
    if (GameRecord::CoinsVolume() < offer->UnlockCoins) return std::nullopt;
    return offer;
}

}  // namespace bm
