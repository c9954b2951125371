// The store's stickman side: the wardrobe's choice, the stickman on stage, the rare stickmen.

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/format/composite_format.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

// Returns a fresh copy with the track's stickmen first and the rare ones after them, each in
// configuration order.
std::vector<StickUpgradeItem> StickUpgradeManager::GetStickmanLevelItems() const {
    std::vector<StickUpgradeItem> items = upgradeConfig_.upgrade_stickmen;
    items.insert(items.end(), upgradeConfig_.unlock_stickmen.begin(),
                 upgradeConfig_.unlock_stickmen.end());
    return items;
}

// A choice is held either as a level or as a rare stickman's id. Setting one clears the other,
// because GetCurrentStickmanLevel looks at the level first and a leftover level would hide a rare
// choice.
void StickUpgradeManager::SelectStickmanWithLevel(int level) {
    if (level == selectedStickmanLevel) return;
    selectedStickmanLevel = level;
    selectedStickmanId = 0;
    hasChange = true;
    SaveToLocal();
}

void StickUpgradeManager::SelectStickmanWithId(int id) {
    // Repeating the current choice leaves the preferences untouched.
    if (id == selectedStickmanId) return;
    selectedStickmanLevel = 0;
    selectedStickmanId = id;
    hasChange = true;
    SaveToLocal();
}

// Tries the chosen level, then the chosen rare id, then the newest completed Stickman item of the
// track, which is 1 before any is complete.
int StickUpgradeManager::GetCurrentStickmanLevel() const {
    if (selectedStickmanLevel > 0) return selectedStickmanLevel;
    if (selectedStickmanId > 0) {
        for (const auto& item : upgradeConfig_.unlock_stickmen)
            if (item.id == selectedStickmanId) return item.level;
        // A choice the configuration no longer lists: show the track's stickman.
        Log::Warning(
            Format("stage: chosen stickman {0} is not in the configuration", selectedStickmanId));
    }
    return GetItemUpgradeLevel(StickUpgradeType::Stickman);
}

// Does nothing unless a change was flagged, so whoever alters one of these four values has to set
// hasChange first. The venue is not among them, as UpgradeStage writes it.
void StickUpgradeManager::SaveToLocal() {
    if (!hasChange) return;
    CPlayerPrefs::SetInt(PrefKeys::StageItemLevel, itemUpgradeLevel);
    CPlayerPrefs::SetInt(PrefKeys::StageStickmanLevel, stickmanUpgradeLevel);
    CPlayerPrefs::SetInt(PrefKeys::StageSelectedStickmanLevel, selectedStickmanLevel);
    CPlayerPrefs::SetInt(PrefKeys::StageSelectedStickmanId, selectedStickmanId);
    hasChange = false;
}

const std::vector<StickUpgradeItem>& StickUpgradeManager::GetRareStickmanItems() const {
    return upgradeConfig_.unlock_stickmen;
}

// Hands out a copy, so the caller may keep or change it without touching the configuration.
// Nothing is unlocked here.
std::shared_ptr<StickUpgradeItem> StickUpgradeManager::PickRareStickman(
    const std::vector<StickUpgradeItem>& rare, bool isRandom) {
    if (rare.empty()) return nullptr;
    int c = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    int m = GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel());
    // The fixed reward ignores whether it is already unlocked. At display level 17 a highest
    // passed level of 16 or 17 gives the first entry, and 20 goes on to the draw.
    if (!isRandom && c == 17 && m <= 17) return std::make_shared<StickUpgradeItem>(rare[0]);
    // With a single rare stickman there is no second entry, so level 32 draws as well.
    if (!isRandom && c == 32 && m <= 32 && rare.size() > 1)
        return std::make_shared<StickUpgradeItem>(rare[1]);
    std::optional<std::vector<StickUpgradeItem>> locked = GetLockedRareItems(&rare);
    if (!locked || locked->empty()) return nullptr;
    // The result is used directly as an index, so the upper bound passed here must be exclusive.
    int pick = Random::Range(0, static_cast<int>(locked->size()));
    return std::make_shared<StickUpgradeItem>((*locked)[static_cast<size_t>(pick)]);
}

// Tells two cases apart: no value for a null or empty list, and an empty vector when every entry
// is unlocked.
std::optional<std::vector<StickUpgradeItem>> StickUpgradeManager::GetLockedRareItems(
    const std::vector<StickUpgradeItem>* items) {
    if (!items || items->empty()) return std::nullopt;
    std::vector<StickUpgradeItem> locked;
    for (const auto& item : *items)
        if (!IsStickmanUnlocked(item.id)) locked.push_back(item);
    return locked;
}

// The last entry in the configuration is the VIP's, so adding a rare stickman at the end changes
// who that is.
std::shared_ptr<StickUpgradeItem> StickUpgradeManager::GetVIPRewardStickmanItem() const {
    const auto& rare = upgradeConfig_.unlock_stickmen;
    if (rare.empty()) return nullptr;
    return std::make_shared<StickUpgradeItem>(rare.back());
}

void StickUpgradeManager::UnlockVIPStickman() {
    if (auto vip = GetVIPRewardStickmanItem()) UnlockStickman(vip->id);
}

// Saves at once and may be repeated for the same id with no further effect.
void StickUpgradeManager::UnlockStickman(int id) {
    CPlayerPrefs::SetInt(PrefKeys::StageUnlockedStickman(id), 1);
    CPlayerPrefs::Save();
}

bool StickUpgradeManager::IsStickmanUnlocked(int id) {
    return CPlayerPrefs::GetInt(PrefKeys::StageUnlockedStickman(id), 0) == 1;
}

namespace {

// Compares only the part after the last slash and needs an exact match, then returns the whole
// path. "a/b/shade_x" is found by "shade_x" but not by "shade". The first match wins, and no match
// gives an empty string.
std::string FirstNamed(const std::vector<std::string>& list, const std::string& wanted) {
    for (const auto& path : list) {
        auto slash = path.find_last_of('/');
        std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        if (base == wanted) return path;
    }
    return "";
}

}  // namespace

std::string StickUpgradeManager::GetStickmanSprite(const std::string& name) const {
    return FirstNamed(stickmanSprites, Format("stickman_{0}_0", name));
}

std::string StickUpgradeManager::GetStickmanShade(const std::string& name) const {
    return FirstNamed(stickmanShades, Format("shade_{0}", name));
}

// Treats the level as a 0-based index: a list of three accepts 0 to 2. A null list gives false.
bool StickUpgradeManager::IsContainSpriteInList(const std::vector<std::string>* list, int level) {
    return list && !list->empty() && level >= 0 && level < static_cast<int>(list->size());
}

}  // namespace bm
