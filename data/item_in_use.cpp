/*
 * Decides at start which cosmetic item is in use and stores later changes. Restore prefers a gift
 * that is still young and otherwise returns the chosen item, clearing the gift key;
 * RestoreItemInUse then checks the result. The caller names the keys, so one logic serves every
 * kind of item.
 */
#include "data/item_in_use.h"

#include <string>

#include "data/c_player_prefs.h"
#include "engine/core/log.h"
#include "framework/time_util.h"

namespace bm {

namespace {

int Restore(const ItemInUseKeys& keys) {
    int chosen = CPlayerPrefs::GetInt(keys.chosen, keys.chosenDefault);
    int gift = CPlayerPrefs::GetInt(keys.gift, keys.noGift);
    long long grantedAt = CPlayerPrefs::GetInt(keys.giftTime, 0);
    long long age = static_cast<long long>(TimeUtil::GetCurentUnixTimeStamp()) - grantedAt;
    // An age of 86399 seconds still counts as young; at 86400 the gift is over.
    if (gift == keys.noGift || age > kGiftMaxAgeSeconds) {
        CPlayerPrefs::SetInt(keys.gift, keys.noGift);
        CPlayerPrefs::Save();
        return chosen;
    }
    return gift;
}

}  // namespace

int RestoreItemInUse(const ItemInUseKeys& keys, const std::function<bool(int)>& isValid) {
    int inUse = Restore(keys);
    // The check comes after the choice, so an unknown gift gives the default and not the stored
    // chosen item.
    if (isValid(inUse)) return inUse;
    Log::Warning("stored " + std::string(keys.kind) + " " + std::to_string(inUse) +
                 " is unknown; the default is in use");
    return keys.chosenDefault;
}

void StoreItemInUse(const ItemInUseKeys& keys, int value, bool asGift) {
    if (asGift) {
        CPlayerPrefs::SetInt(keys.gift, value);
        CPlayerPrefs::SetInt(keys.giftTime, TimeUtil::GetCurentUnixTimeStamp());
    } else {
        CPlayerPrefs::SetInt(keys.chosen, value);
    }
}

}  // namespace bm
