#pragma once
// The stage store of the scene: reads the stage configuration and the player's progress on the
// two upgrade tracks when its object wakes, prices the next purchases, makes them, keeps the
// venue and the chosen stickman, and picks the rare stickman a reward hands out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "stage/stick_upgrade_types.h"

namespace bm {

class StickUpgradeManager : public Component {
public:
    static constexpr int SUBLEVELS_IN_UPGRADE_LEVEL = 5;

    // The stage store of the scene, or null where the scene has no stage.
    static StickUpgradeManager* Instance() { return instance_.Get(); }

    std::string config = "Config/stage_config";  // the stage configuration resource
    std::vector<std::string> stickmanSprites;    // "…/stickman_{name}_0" pictures
    std::vector<std::string> stickmanShades;     // "…/shade_{name}" locked silhouettes

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Venues.
    int GetStageLevel() const { return stageLevel; }
    const std::vector<StickStageLevel>& GetStageLevels() const;
    StickStageLevel GetStageLevelInfo(int level) const;
    std::int64_t GetStageUpgradeHearts(int level) const;
    void UpgradeStage();

    // Fans one tap earns, in single precision.
    float GetHeartCountPerTap() const;
    float GetStageMultiplier() const { return 1.0f + 0.2f * static_cast<float>(itemUpgradeLevel); }
    float GetStickmanMultiplier() const {
        return 1.0f + 0.04f * static_cast<float>(stickmanUpgradeLevel);
    }

    // Offers and prices. Prices are whole coins (see PriceInCoins).
    std::optional<bm::UpgradeItem> GetCurrentUpgradeItem() const;
    std::optional<bm::UpgradeItem> GetCurrentStickmanUpgradeItem() const;
    static float GetStageUpgradeCost(int level);
    static float GetStickmanUpgradeCost(int level);
    float GetStageUpgradeCost() const { return GetStageUpgradeCost(itemUpgradeLevel + 1); }
    float GetStickmanUpgradeCost() const {
        return GetStickmanUpgradeCost(stickmanUpgradeLevel + 1);
    }
    int GetItemUpgradeCount() const;
    int GetStickUpgradeCount() const;
    void StartItemUpgradeGuide(int count) { guideItemCount = count; }
    void StartStickUpgradeGuide(int count) { guideStickCount = count; }
    void StopItemUpgradeGuide() { guideItemCount = -1; }
    void StopStickUpgradeGuide() { guideStickCount = -1; }

    // One purchase on the type's track; true when it completed a configuration item. Neither
    // checks nor spends coins: StagePurchase does both.
    bool UpgradeItem(StickUpgradeType type);
    int GetItemUpgradeLevel(StickUpgradeType type) const;
    int GetTotalItemUpgradeLevel() const { return itemUpgradeLevel; }
    int GetTotalStickmanUpgradeLevel() const { return stickmanUpgradeLevel; }
    float GetItemUpgradeProgress() const { return Progress(itemUpgradeLevel); }
    float GetStickmanUpgradeProgress() const { return Progress(stickmanUpgradeLevel); }
    int GetCurrentStickmanUpgradeLevel() const {
        return stickmanUpgradeLevel / SUBLEVELS_IN_UPGRADE_LEVEL;
    }

    // The wardrobe.
    std::vector<StickUpgradeItem> GetStickmanLevelItems() const;
    void SelectStickmanWithLevel(int level);
    void SelectStickmanWithId(int id);
    int GetCurrentStickmanLevel() const;
    void SaveToLocal();

    // Rare stickmen.
    const std::vector<StickUpgradeItem>& GetRareStickmanItems() const;
    std::shared_ptr<StickUpgradeItem> GetRareStickmanItem(bool isRandom) const {
        return PickRareStickman(upgradeConfig_.unlock_stickmen, isRandom);
    }
    // The rare stickman a reward gives out of this list: the level's own on the first pass of
    // levels 17 and 32 (unless random), else a random one still locked; null when none is left.
    static std::shared_ptr<StickUpgradeItem> PickRareStickman(
        const std::vector<StickUpgradeItem>& rare, bool isRandom);
    static std::optional<std::vector<StickUpgradeItem>> GetLockedRareItems(
        const std::vector<StickUpgradeItem>* items);
    std::shared_ptr<StickUpgradeItem> GetVIPRewardStickmanItem() const;
    void UnlockVIPStickman();
    static void UnlockStickman(int id);
    static bool IsStickmanUnlocked(int id);
    std::string GetStickmanSprite(const std::string& name) const;
    std::string GetStickmanShade(const std::string& name) const;
    std::string GetStickmanSprite(const StickUpgradeItem& item) const {
        return GetStickmanSprite(item.name);
    }
    std::string GetStickmanShade(const StickUpgradeItem& item) const {
        return GetStickmanShade(item.name);
    }
    static bool IsContainSpriteInList(const std::vector<std::string>* list, int level);

    static std::string GetUpgradeEventName(StickUpgradeType type);
    static std::string GetUpgradeItemName(StickUpgradeType type);
    // The offer the result page hints at, or none.
    std::optional<bm::UpgradeItem> GetUnlockUpgradeGuideItem(int displayLevel) const;

    // The price of a purchase in whole coins: the balance is stored as a whole number, so a
    // fractional price would change the balance silently at the next start. Rounded up.
    static float PriceInCoins(float price);

    // The parsed configuration.
    const StickUpgradeConfig& upgradeConfig() const { return upgradeConfig_; }

private:
    static float Progress(int n) {
        return static_cast<float>(n % SUBLEVELS_IN_UPGRADE_LEVEL) /
               static_cast<float>(SUBLEVELS_IN_UPGRADE_LEVEL);
    }
    std::optional<bm::UpgradeItem> NextOffer(bool stickmanTrack) const;
    int AffordableCount(bool stickmanTrack) const;
    void LoadConfig();

    StickUpgradeConfig upgradeConfig_;
    int itemUpgradeLevel = 0;
    int stickmanUpgradeLevel = 0;
    int stageLevel = 1;
    bool hasChange = false;
    int selectedStickmanLevel = 0;
    int selectedStickmanId = 0;
    int guideItemCount = -1;
    int guideStickCount = -1;
    static inline Weak<StickUpgradeManager> instance_;
};

}  // namespace bm
