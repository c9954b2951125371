/*
 * Fills one shop row from a ShopItemInfo and passes its button click on. SetShopListInfo keeps a
 * copy of the record, shows the button that fits its type and attaches OnButtonClicked to it. A
 * click then hands that copy to the registered callback.
 */
#include "rewards/shop_item.h"

#include "engine/core/game_object.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/android_ad_bridge.h"

namespace bm {
namespace {

// False when there is no ad bridge, so video rows then show no button.
bool VideoReady(int viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}

}  // namespace

void ShopItem::Fields(FieldReader& f) {
    f("inkText", inkText)("priceText", priceText)("supplyVideoText", supplyVideoText);
    f("supplyVideoIcon", supplyVideoIcon)("coinsImage", coinsImage)("freeButton", freeButton);
    f("videoButton", videoButton)("priceButton", priceButton);
}

void ShopItem::ShowButton(const Weak<Button>& button, bool shown, bool interactable) {
    if (!button) return;
    button->gameObject()->SetActive(shown);
    button->SetInteractable(interactable);
}

void ShopItem::SetShopListInfo(const ShopItemInfo& record) {
    info = record;
    // An amount of 1800 reads "+1800"; a negative one reads "Unlimited" without the plus.
    if (inkText)
        inkText->text = info.Ink >= 0 ? "+" + ShopHelper::FormatInk(false, info.Ink)
                                      : ShopHelper::FormatInk(true, info.Ink);
    switch (info.Type) {
        case ShopItemType::Price:
            ShowButton(freeButton, false, false);
            ShowButton(videoButton, false, false);
            ShowButton(priceButton, true, true);
            if (priceButton) priceButton->onClick.AddListener(this, &ShopItem::OnButtonClicked);
            // The first $ is literal text, so 4.99 reads "$4.99".
            if (priceText) priceText->text = Format("${0:F2}", info.Price);
            SetCoinsImage(static_cast<float>(info.Ink));
            break;
        case ShopItemType::Video_Supply: {
            // Asked once, while the row is filled: an ad that loads later doesn't bring the button
            // up until the row is filled again.
            bool ready = VideoReady(6);
            ShowButton(freeButton, ready, ready);
            ShowButton(videoButton, false, false);
            ShowButton(priceButton, false, false);
            if (freeButton) freeButton->onClick.AddListener(this, &ShopItem::OnButtonClicked);
            break;
        }
        case ShopItemType::Video: {
            bool ready = VideoReady(3);
            ShowButton(videoButton, ready, ready);
            ShowButton(freeButton, false, false);
            ShowButton(priceButton, false, false);
            if (videoButton) videoButton->onClick.AddListener(this, &ShopItem::OnButtonClicked);
            break;
        }
        case ShopItemType::NewUser:
            break;
    }
}

void ShopItem::OnButtonClicked() {
    if (clickCallback) clickCallback(info);
}

void ShopItem::SetCoinsImage(float amount) {
    // Upper bounds are inclusive and equal the pack sizes, so 1800 gives picture 1, 10000 gives 2,
    // 22000 gives 3 and 48000 gives 4.
    int band = amount <= 1800 ? 1 : amount <= 10000 ? 2 : amount <= 22000 ? 3 : 4;
    if (coinsImage) coinsImage->sprite = Format("Images/ic_coins_p{0}", band);
}

}  // namespace bm
