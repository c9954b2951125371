#pragma once
// One cell of the cosmetics shop: a ball or an ink bottle with its select and buy buttons, or a
// blank spacer. Also names the bottle pictures shown wherever an ink colour is a prize.

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "data/cosmetic_types.h"
#include "data/prop_item.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class BallEffectContainer;
class Button;
class Text;
class UiImage;

class BottleShopItem : public Component {
public:
    using Item = std::variant<PropItem, BallInfo, InkBottleInfo>;
    using Action = std::function<void(BottleShopItem*)>;

    Weak<UiImage> bottleImage;
    Weak<Button> selectButton;
    Weak<Text> coinText;
    Weak<GameObject> selectedText;
    Weak<Button> videoButton;
    Weak<BallEffectContainer> ballEffectContainer;

    Action OnBottleSelected;
    Action OnVideoButtonClick;

    void Fields(FieldReader& f) override;

    void SetBottleInfo(const Item& item);
    void SetSelected(bool selected);
    void UpdateVideoButton();
    void OnPaid() { SetPaid(true); }
    void SetPaid(bool paid);

    bool HasItem() const { return PropItemInfo.has_value(); }
    bool isPaid() const;
    bool IsBlankItem() const;
    bool IsBall() const { return PropItemInfo && std::holds_alternative<BallInfo>(*PropItemInfo); }
    bool IsInkBottle() const {
        return PropItemInfo && std::holds_alternative<InkBottleInfo>(*PropItemInfo);
    }
    bool IsSelected() const { return isSelected; }
    int CostCoin() const;
    InkColorType GetColorType() const;
    BallType GetBallType() const;

    static std::string GetBottleSprite(InkColorType type);
    static std::string GetBottleSpriteName(InkColorType type);

    std::optional<Item> PropItemInfo;

private:
    void OnSelectPressed();
    void OnBuyPressed();

    bool isSelected = false;
};

}  // namespace bm
