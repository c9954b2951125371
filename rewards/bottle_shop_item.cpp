/*
 * Shows one entry of the shop, an ink bottle, a ball or a blank, and keeps its buttons in step
 * with whether it is paid for and selected. It neither buys nor selects anything itself: a press
 * is passed to the callbacks, and the outcome comes back through SetPaid and SetSelected. SetPaid
 * changes only the data, so SetSelected has to follow it for the buttons to change.
 */
#include "rewards/bottle_shop_item.h"

#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/ink_color_manager.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

// Gives the part that all kinds of item share, whichever one is held. The reference points into
// the variant, so a change through it changes the stored item.
PropItem& Base(BottleShopItem::Item& item) {
    return std::visit([](auto& v) -> PropItem& { return v; }, item);
}
const PropItem& Base(const BottleShopItem::Item& item) {
    return std::visit([](const auto& v) -> const PropItem& { return v; }, item);
}

template <class T>
void Show(const Weak<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
// A game object is switched directly, while the template above goes through the component's owner.
void Show(const Weak<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void BottleShopItem::Fields(FieldReader& f) {
    f("bottleImage", bottleImage)("selectButton", selectButton)("coinText", coinText);
    f("selectedText", selectedText)("videoButton", videoButton);
    f("ballEffectContainer", ballEffectContainer);
}

void BottleShopItem::SetBottleInfo(const Item& item) {
    // Stored first, because UpdateVideoButton reads the paid state and the price from it.
    PropItemInfo = item;
    if (const auto* ink = std::get_if<InkBottleInfo>(&item)) {
        if (bottleImage) bottleImage->sprite = GetBottleSprite(ink->ColorType);
        isSelected = ink->ColorType == InkColorManager::Instance().CurrentColorType();
        UpdateVideoButton();
    } else if (const auto* ball = std::get_if<BallInfo>(&item)) {
        if (bottleImage) {
            // Only balls are resized; a bottle keeps the size its picture already has.
            if (auto* rect = bottleImage->gameObject()->GetComponent<RectTransform>())
                rect->SetSizeDelta({140, 140});
            bottleImage->sprite = BallManager::GetBallSprite(ball->Type);
        }
        isSelected = ball->Type == BallManager::Instance().CurrentBallType();
        UpdateVideoButton();
        // The two fire balls are drawn by an effect in place of the still picture. Without a
        // container the picture stays, so the entry is not left empty.
        if (ball->Type == BallType::Ball_Fire || ball->Type == BallType::Ball_Fire_Purple) {
            if (ballEffectContainer) {
                ballEffectContainer->AddEffect(ball->Type);
                Show(bottleImage, false);
            }
        }
    }
    // A blank only fills a place, so its buttons get no listeners.
    if (IsBlankItem()) return;
    if (selectButton) selectButton->onClick.AddListener(this, &BottleShopItem::OnSelectPressed);
    if (videoButton) videoButton->onClick.AddListener(this, &BottleShopItem::OnBuyPressed);
}

void BottleShopItem::OnSelectPressed() {
    if (OnBottleSelected) OnBottleSelected(this);
}

void BottleShopItem::OnBuyPressed() {
    if (OnVideoButtonClick) OnVideoButtonClick(this);
}

void BottleShopItem::SetSelected(bool selected) {
    isSelected = selected;
    UpdateVideoButton();
}

void BottleShopItem::UpdateVideoButton() {
    // Paid is decided first: a paid item shows either the selected mark or the select button, and
    // an unpaid one shows its price button even if it is marked selected.
    if (isPaid()) {
        Show(selectedText, isSelected);
        Show(selectButton, !isSelected);
        Show(videoButton, false);
    } else {
        if (coinText) coinText->text = std::to_string(CostCoin());
        Show(selectedText, false);
        Show(selectButton, false);
        Show(videoButton, true);
    }
}

void BottleShopItem::SetPaid(bool paid) {
    if (PropItemInfo) Base(*PropItemInfo).SetPaid(paid);
}

bool BottleShopItem::isPaid() const {
    return PropItemInfo && Base(*PropItemInfo).IsPaid;
}

// Both conditions are needed: a bottle or ball whose shared type says Blank still counts as a real
// item. Base also reaches that shared type for a ball, whose own Type is its ball type.
bool BottleShopItem::IsBlankItem() const {
    return PropItemInfo && Base(*PropItemInfo).Type == PropItemType::Blank &&
           std::holds_alternative<PropItem>(*PropItemInfo);
}

int BottleShopItem::CostCoin() const {
    return PropItemInfo ? Base(*PropItemInfo).CostCoin : 0;
}

// Anything but ink answers Black, so the result alone does not tell a ball from black ink.
InkColorType BottleShopItem::GetColorType() const {
    if (const auto* ink = PropItemInfo ? std::get_if<InkBottleInfo>(&*PropItemInfo) : nullptr)
        return ink->ColorType;
    return InkColorType::Black;
}

// Likewise, the plain ball is the answer for ink, blanks and an entry not yet filled.
BallType BottleShopItem::GetBallType() const {
    if (const auto* ball = PropItemInfo ? std::get_if<BallInfo>(&*PropItemInfo) : nullptr)
        return ball->Type;
    return BallType::Ball;
}

std::string BottleShopItem::GetBottleSpriteName(InkColorType type) {
    switch (type) {
        case InkColorType::Red:
            return "red";
        case InkColorType::Blue:
            return "blue";
        case InkColorType::Orange:
            return "orange";
        case InkColorType::Green:
            return "green";
        case InkColorType::Purple:
            return "purple";
        // Black itself comes here too, along with a color that has no picture name above.
        default:
            return "black";
    }
}

// Red, for example, gives "Images/Bottles/ic_bottle_red".
std::string BottleShopItem::GetBottleSprite(InkColorType type) {
    return "Images/Bottles/ic_bottle_" + GetBottleSpriteName(type);
}

}  // namespace bm
