/*
 * Keeps the ink in use and its line colour together, sells inks from a fixed table and draws
 * random gift inks. The first call of Instance restores the ink through RestoreItemInUse. Later
 * changes go through Use, are stored with StoreItemInUse and are then announced by
 * OnBottleColorChanged. Ownership is held by OwnedItems, not here.
 */
#include "data/ink_color_manager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "data/c_player_prefs.h"
#include "data/item_in_use.h"
#include "data/owned_items.h"
#include "data/pref_keys.h"
#include "engine/core/random.h"
#include "framework/reg.h"

namespace bm {
namespace {

// 0 is both the default of the chosen ink and the "none" value of the gift key, so a gift stored
// as 0 reads back as no gift.
constexpr ItemInUseKeys kInkKeys{"ink colour",
                                 PrefKeys::CurrentColorType,
                                 0,
                                 PrefKeys::CurrentGiftColorType,
                                 0,
                                 PrefKeys::LastUseColorTime};

// Instance and ResetForTests share this one pointer; holding it here lets a test empty it and have
// the next use build a new manager.
std::unique_ptr<InkColorManager>& Slot() {
    static std::unique_ptr<InkColorManager> instance;
    return instance;
}

// Scales 0 to 255 channels to 0 to 1 with full opacity: 255 becomes 1 and 51 becomes 0.2.
constexpr Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

struct Bottle {
    InkColorType type;
    int price;
    Color line;
};

// Prices and line colours both come from this table. Black must stay first, because GetColor falls
// back to row 0.
constexpr std::array<Bottle, kInkColorTypeCount> kBottles{{
    {InkColorType::Black, 0, Rgb(26, 26, 26)},
    {InkColorType::Red, 500, Rgb(153, 34, 37)},
    {InkColorType::Blue, 1000, Rgb(0, 80, 212)},
    {InkColorType::Orange, 1000, Rgb(236, 106, 23)},
    {InkColorType::Green, 2000, Rgb(47, 174, 54)},
    {InkColorType::Purple, 2000, Rgb(183, 69, 149)},
}};

// Every value of the enumeration, the marker names counted again, less the black ink once.
std::vector<InkColorType> GiftPool() {
    std::vector<InkColorType> pool;
    for (int v = 0; v < kInkColorTypeCount; ++v) {
        auto type = static_cast<InkColorType>(v);
        pool.push_back(type);
        // A value shared with a marker name gets a second entry and so twice the weight in the
        // draw.
        if (type == InkColorType::InkColorTypeStart || type == InkColorType::InkColorTypeEnd)
            pool.push_back(type);
    }
    // Removes the first black entry only. Black has to be among the values pushed above, since
    // erasing at end() is undefined.
    pool.erase(std::find(pool.begin(), pool.end(), InkColorType::Black));
    return pool;
}

}  // namespace

InkColorManager& InkColorManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new InkColorManager());
    return *slot;
}

void InkColorManager::ResetForTests() {
    Slot().reset();
}

InkColorManager::InkColorManager() {
    int inUse = RestoreItemInUse(
        kInkKeys, [](int v) { return InkColorTypeName(static_cast<InkColorType>(v)).has_value(); });
    // Use rather than SelectColor, so restoring neither writes to the store nor calls the
    // listeners.
    Use(static_cast<InkColorType>(inUse));
    randomTypeList = GiftPool();
}

void InkColorManager::Use(InkColorType type) {
    currentColorType = type;
    lineColor = GetColor(type);
}

std::vector<InkBottleInfo> InkColorManager::GetBottleInfos() const {
    std::vector<InkBottleInfo> infos;
    for (const Bottle& bottle : kBottles) {
        InkBottleInfo info;
        info.ColorType = bottle.type;
        info.CostCoin = bottle.price;
        // Black counts as paid without any ownership record.
        info.SetPaid(bottle.type == InkColorType::Black || IsPaidForColor(bottle.type));
        infos.push_back(info);
    }
    return infos;
}

Color InkColorManager::GetColor(InkColorType type) {
    for (const Bottle& bottle : kBottles)
        if (bottle.type == type) return bottle.line;
    return kBottles[0].line;
}

bool InkColorManager::IsPaidForColor(InkColorType type) {
    return OwnedItems::IsPaidForColor(type);
}

void InkColorManager::PaidForColor(InkColorType type) {
    OwnedItems::PaidForColor(type);
}

void InkColorManager::SelectColor(InkColorType type) {
    if (type == currentColorType) return;
    // The new colour is set before the event goes out, so a listener that reads the manager
    // already gets it.
    Use(type);
    StoreItemInUse(kInkKeys, static_cast<int>(type), false);
    Reg::Get().OnBottleColorChanged.Invoke();
}

void InkColorManager::SelectGiftColor(InkColorType type) {
    if (type == currentColorType) return;
    Use(type);
    // Writes only the gift keys; the chosen ink stays stored and comes back when the gift has run
    // out.
    StoreItemInUse(kInkKeys, static_cast<int>(type), true);
    CPlayerPrefs::Save();
    Reg::Get().OnBottleColorChanged.Invoke();
}

InkColorType InkColorManager::GetRandomInkColorType() const {
    // Works on a copy, so removing the ink in use does not shrink the list for later draws.
    std::vector<InkColorType> pool = randomTypeList;
    if (auto it = std::find(pool.begin(), pool.end(), currentColorType); it != pool.end())
        pool.erase(it);
    if (pool.empty()) return InkColorType::Black;
    // The index relies on Range leaving out its upper bound; the check above keeps an empty range
    // from reaching it.
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace bm
