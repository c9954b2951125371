#pragma once
// The coin shop's catalogue: the four coin packs with their store product ids, prices and
// amounts, and the text of an amount of ink or coins.

#include <string>
#include <vector>

namespace bm {

enum class ShopItemType { NewUser = 0, Video = 1, Video_Supply = 2, Price = 3 };

struct ShopItemInfo {
    ShopItemType Type = ShopItemType::Price;
    float Price = 0;
    std::string SkuInfo;
    int Ink = 0;  // coins the row grants; negative for unlimited
    bool ButtonEnable = true;

    bool IsInfiniteInk() const { return Ink < 0; }
};

class ShopHelper {
public:
    // A new list on every call, also kept in shopItems.
    static std::vector<ShopItemInfo> GetShopInfos();
    static std::string FormatInk(bool isInfiniteInk, int ink);
    // The row of a product id, or null.
    static const ShopItemInfo* FindBySku(const std::string& sku);

    static inline std::vector<ShopItemInfo> shopItems;
};

}  // namespace bm
