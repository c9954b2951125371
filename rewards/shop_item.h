/*
 * Keeps a row's widgets, its record and the callback for its click. The owner fills the row with
 * SetShopListInfo and sets the callback separately, in either order, since both are read only at
 * the click.
 */
#pragma once
// One row of the coin shop: its amount, price and coin picture, and the button that buys it.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "rewards/shop_helper.h"

namespace bm {

class Button;
class Text;
class UiImage;

class ShopItem : public Component {
public:
    Weak<Text> inkText;
    Weak<Text> priceText;
    Weak<Text> supplyVideoText;
    Weak<GameObject> supplyVideoIcon;
    Weak<UiImage> coinsImage;
    Weak<Button> freeButton;
    Weak<Button> videoButton;
    Weak<Button> priceButton;

    void Fields(FieldReader& f) override;

    void SetShopListInfo(const ShopItemInfo& info);
    void RegisterClickListener(std::function<void(ShopItemInfo)> callback) {
        clickCallback = std::move(callback);
    }
    void OnButtonClicked();
    // Drops the callback along with whatever it captured; later clicks do nothing.
    void Dispose() { clickCallback = nullptr; }
    void SetCoinsImage(float amount);

    const ShopItemInfo& Info() const { return info; }

private:
    static void ShowButton(const Weak<Button>& button, bool shown, bool interactable);

    // The copy that a click reports.
    ShopItemInfo info;
    std::function<void(ShopItemInfo)> clickCallback;
};

}  // namespace bm
