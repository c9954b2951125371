/*
 * Fills the hooks through which rewards pick, number, picture and unlock rare stickmen. The list
 * is fetched anew whenever a hook needs it, so one installation serves scenes with and without a
 * store. Unlocking goes by item id through a static call and needs no store instance.
 */
#include "stage/stage_reward_hooks.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "rewards/notice_coins.h"
#include "rewards/rare_stickman_awards.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

constexpr const char* kConfig = "Config/stage_config";
constexpr const char* kSpriteFolder = "Images/stage/";

// The rare stickmen: the scene store's, else the configuration's as it stands on disk.
std::vector<StickUpgradeItem> RareStickmen() {
    if (StickUpgradeManager* store = StickUpgradeManager::Instance())
        return store->GetRareStickmanItems();
    std::optional<nlohmann::json> root = Resources::LoadJson(kConfig);
    if (!root || !root->is_object()) {
        Log::Error(std::string("rare stickmen: stage configuration ") + kConfig +
                   " is missing or broken; no rare stickman is given");
        return {};
    }
    return StickUpgradeConfig::FromJson(*root).unlock_stickmen;
}

}  // namespace

void StageRewardHooks::Install() {
    RareStickmanAwards::Get = [](bool random) {
        return StickUpgradeManager::PickRareStickman(RareStickmen(), random);
    };
    RareStickmanAwards::Id = [](const StickUpgradeItem& item) {
        std::vector<StickUpgradeItem> rare = RareStickmen();
        // The number is the place in the list plus one, so the third rare stickman gives 3 and 0
        // is left to mean not found.
        for (size_t i = 0; i < rare.size(); ++i)
            if (rare[i].id == item.id) return static_cast<int>(i) + 1;
        return 0;
    };
    RareStickmanAwards::Sprite = [](const StickUpgradeItem& item) -> std::string {
        if (StickUpgradeManager* store = StickUpgradeManager::Instance())
            return store->GetStickmanSprite(item);
        std::string path = kSpriteFolder + ("stickman_" + item.name + "_0");
        // The path goes out without an extension; either file type counts as present, and with
        // neither the answer is an empty string.
        return Resources::Exists(path, {".svg", ".png"}) ? path : "";
    };
    RareStickmanAwards::Unlock = [](const StickUpgradeItem& item) {
        StickUpgradeManager::UnlockStickman(item.id);
    };
    VipStickman::unlock = [] {
        std::vector<StickUpgradeItem> rare = RareStickmen();
        // Whichever stickman stands last is the subscriber's, so reordering the list changes the
        // gift.
        if (!rare.empty()) StickUpgradeManager::UnlockStickman(rare.back().id);
    };
}

}  // namespace bm
