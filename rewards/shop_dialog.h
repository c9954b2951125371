#pragma once
// The coin shop: four coin packs bought through the store, a row of free coins for a rewarded
// video and, for eligible players, the shop's bundle. Modal: time stands still while it is open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/shop_helper.h"

namespace bm {

class Button;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class ShopItem;
class Text;
class Tween;
class UiImage;

class ShopDialog : public Dialog {
public:
    static constexpr const char* kName = "ShopDialog";
    static constexpr int kFreeCoins = 200;

    Weak<RectTransform> dialogContainer;
    Weak<RectTransform> scrollContent;
    Weak<ScrollRect> scrollRect;
    std::string shopItemPrefab;
    Weak<Button> closeButton;
    Weak<Text> supplyAmoutCommon;
    Weak<Button> supplyVideoButton;
    Weak<Text> supplyVideoText;
    Weak<GameObject> videoIconImage;
    Weak<GameObject> videoLoadingImage;
    Weak<RectTransform> supplyGroup;
    Weak<GameObject> adCoin;
    Weak<RectTransform> superBundleGroup;
    Weak<GridLayoutGroup> gridLayoutGroup;

    static inline bool mIsPositionCenter = false;

    static ShopDialog* ShowDialog(bool isPositionRight);
    // True while a shop is open (shown and not yet destroyed).
    static bool Showing() { return static_cast<bool>(current_); }

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked();
    void OnSupplyVideoButtonClick();
    void OnSuperBundleButtonClick();
    void onValueChanged(Vec2 position);
    void OnCellClicked(ShopItemInfo info);
    void OnInkCountDownStatusChanged(bool) { UpdateSupplyInfo(); }

    void OnVideoReward(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void OnPaySuccess(const AppEvent<std::string>& e);
    void OnPayFailure(const AppEvent<>& e);

    const std::vector<Weak<ShopItem>>& Items() const { return items; }

private:
    void UpdateSupplyInfo();
    void PlaceHeaderRows();
    std::string ShopParams(const std::string* orderId) const;

    std::vector<Weak<ShopItem>> items;
    bool isRewarded = false;
    ShopItemInfo mCurShopItemInfo;
    std::shared_ptr<Tween> tweener;
    bool resumeTimeOnClose = false;
    bool isShowSuperBundle = false;
    bool listening_ = false;

    static inline Weak<ShopDialog> current_;
};

}  // namespace bm
