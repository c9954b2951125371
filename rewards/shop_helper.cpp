/*
 * Builds the fixed list of coin packs, turns an amount into text and looks a pack up by product
 * id.
 */
#include "rewards/shop_helper.h"

namespace bm {

std::vector<ShopItemInfo> ShopHelper::GetShopInfos() {
    shopItems = {
        {ShopItemType::Price, 0.99f, "coin_pack_1", 1800, true},
        {ShopItemType::Price, 4.99f, "coin_pack_5", 10000, true},
        {ShopItemType::Price, 9.99f, "coin_pack_10", 22000, true},
        {ShopItemType::Price, 19.99f, "coin_pack_20", 48000, true},
    };
    return shopItems;
}

std::string ShopHelper::FormatInk(bool isInfiniteInk, int ink) {
    if (isInfiniteInk) return "Unlimited";
    return std::to_string(ink);
}

const ShopItemInfo* ShopHelper::FindBySku(const std::string& sku) {
    // Fills the list on first use. The returned pointer points into shopItems, which GetShopInfos
    // reassigns, so don't keep it across such a call.
    if (shopItems.empty()) GetShopInfos();
    for (const auto& item : shopItems)
        if (item.SkuInfo == sku) return &item;
    return nullptr;
}

}  // namespace bm
