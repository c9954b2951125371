#pragma once
// Which cosmetic item of a kind is in use at start: a gift while it is younger than 24 hours,
// else the item chosen from the owned ones. The gift key is reset once its time is over.

#include <functional>
#include <string_view>

namespace bm {

struct ItemInUseKeys {
    std::string_view kind;  // for the log line of a damaged value
    std::string_view chosen;
    int chosenDefault;
    std::string_view gift;
    int noGift;  // the gift key's "none" value, also its default
    std::string_view giftTime;
};

// A stored value that isValid refuses gives chosenDefault, with a log line.
int RestoreItemInUse(const ItemInUseKeys& keys, const std::function<bool(int)>& isValid);

// Stores a new item in use: as a gift with the time it was granted, else as the chosen item.
// Does not save the store.
void StoreItemInUse(const ItemInUseKeys& keys, int value, bool asGift);

// A gift older than this many seconds has run out.
inline constexpr int kGiftMaxAgeSeconds = 86399;

}  // namespace bm
