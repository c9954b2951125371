/*
 * Draws one wheel cell and animates its highlight. SetItemValue has to come first: it stores the
 * prize, switches on the parts that prize needs and remembers where the pointers rest.
 * SetHilightShowing then lights or dims the cell as the wheel turns, and SetSelected starts a
 * looping bounce that lasts until Reset or destruction. The remembered rest positions are shared
 * by the bounce, which moves around them, and by Reset, which restores them.
 */
#include "rewards/spin_reward_item.h"

#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/helpers/shown.h"
#include "rewards/rare_stickman_awards.h"

namespace bm {
namespace {

// A tenth of a world unit on a camera-bound canvas.
constexpr float kPointerTravel = 10;

}  // namespace

void SpinRewardItem::Fields(FieldReader& f) {
    f("itemBg", itemBg)("itemImage", itemImage)("itemImage2", itemImage2)("itemImage3", itemImage3);
    f("numImage", numImage)("rareMaskImage", rareMaskImage)("itemText", itemText);
    f("boostNumText", boostNumText)("ballPart", ballPart)("highlightImage", highlightImage);
    f("topPointer", topPointer)("bottomPointer", bottomPointer)("defaultBg", defaultBg);
    f("selectedBg", selectedBg)("emptyBg", emptyBg)("priceText", priceText);
    f("questinoMarkImage", questinoMarkImage)("rareStickman", rareStickman);
    f("oneRocketSprite", oneRocketSprite)("twoRocketSprite", twoRocketSprite);
}

// An empty sprite name keeps the current background.
void SpinRewardItem::SetBg(const std::string& sprite) {
    if (itemBg && !sprite.empty()) itemBg->sprite = sprite;
}

// Hides the optional parts before showing those of the new type, so a cell can be given another
// prize. For types other than Empty, the highlight and background are left to SetHilightShowing,
// which the wheel calls right after.
void SpinRewardItem::SetItemValue(const SpinRewardItemValue& value) {
    using T = SpinRewardItemType;
    itemValue = value;
    SetShown(itemBg, true);
    SetShown(questinoMarkImage, false);
    SetShown(ballPart, false);
    SetShown(numImage, false);
    SetShown(rareMaskImage, false);
    SetShown(itemImage2, false);
    SetShown(itemImage3, false);
    // The current position is taken as the rest position, so this must not run during a bounce, or
    // Reset would restore a shifted pointer.
    if (topPointer) topAt = topPointer->anchoredPosition();
    if (bottomPointer) bottomAt = bottomPointer->anchoredPosition();
    // These stay empty for prizes drawn through other parts, and an empty string hides its image
    // or label at the end.
    std::string icon;
    std::string text;
    T type = value.itemType;
    if (IsCoinPack(type)) {
        icon = "Images/ic_coin";
        text = "+" + std::to_string(value.itemValue);
    } else if (type == T::Booster1 || type == T::Booster2) {
        SetShown(numImage, true);
        if (boostNumText) boostNumText->text = type == T::Booster1 ? "X1" : "X2";
        if (itemImage2) {
            itemImage2->sprite = type == T::Booster1 ? oneRocketSprite : twoRocketSprite;
            itemImage2->SetNativeSize();
            SetShown(itemImage2, true);
        }
    } else if (type == T::Stickman) {
        SetShown(rareMaskImage, true);
        if (!rareStickman.empty() && itemImage2) {
            // Without a stickman from the stage store the cell shows the first rare look.
            size_t index = 0;
            if (auto item = RareStickmanAwards::Award(!UserStrategy::IsLuckyRewardStickman()))
                if (RareStickmanAwards::Id) {
                    int id = RareStickmanAwards::Id(*item);
                    // Ids start at 1 and the list at 0: with five looks, id 3 gives index 2, while
                    // ids 0 and 6 are out of range and keep index 0.
                    if (id >= 1 && id <= static_cast<int>(rareStickman.size())) index = id - 1;
                }
            itemImage2->sprite = rareStickman[index];
            itemImage2->SetNativeSize();
            SetShown(itemImage2, true);
        }
    } else if (type == T::DoubleCoins) {
        SetShown(itemImage3, true);
    } else if (type == T::RemoveAds) {
        icon = "Images/ic_small_no_ad";
        text = "5min";
    } else if (type == T::Random) {
        SetShown(questinoMarkImage, true);
    } else if (type == T::Empty) {
        SetBg(emptyBg);
        SetShown(highlightImage, false);
        SetShown(topPointer, false);
        SetShown(bottomPointer, false);
        SetShown(questinoMarkImage, false);
    }
    if (itemImage) {
        if (!icon.empty()) itemImage->sprite = icon;
        SetShown(itemImage, !icon.empty());
    }
    if (itemText) {
        if (!text.empty()) itemText->text = text;
        SetShown(itemText, !text.empty());
    }
}

bool SpinRewardItem::Highlighted() const {
    return highlightImage && highlightImage->activeSelf();
}

// A cell that has not been given a value also counts as Empty and stays unlit.
void SpinRewardItem::SetHilightShowing(bool showing) {
    if (itemValue.itemType == SpinRewardItemType::Empty) return;  // the centre never lights
    SetShown(highlightImage, showing);
    SetShown(topPointer, showing);
    SetShown(bottomPointer, showing);
    SetBg(showing ? selectedBg : defaultBg);
}

// Both pointer sequences start at 0 and run side by side, 0.4 s out and 0.4 s back. With rest
// heights of 100 and -100 they reach 110 and -110, then return. The callbacks switch the
// background at the turning point and at the end of each 0.8 s loop. Unscaled time keeps the
// bounce going while the game's time scale is zero.
void SpinRewardItem::SetSelected() {
    // Ends a bounce already running, so two loops never move the same pointers and the new one
    // starts from rest.
    Reset();
    selectedAnim = Sequence::Create();
    if (topPointer) {
        auto up = Sequence::Create();
        up->Append(Tweens::AnchorPosY(*topPointer, topAt.y + kPointerTravel, 0.4f));
        up->Append(Tweens::AnchorPosY(*topPointer, topAt.y, 0.4f));
        selectedAnim->Insert(0, up);
    }
    if (bottomPointer) {
        auto down = Sequence::Create();
        down->Append(Tweens::AnchorPosY(*bottomPointer, bottomAt.y - kPointerTravel, 0.4f));
        down->Append(Tweens::AnchorPosY(*bottomPointer, bottomAt.y, 0.4f));
        selectedAnim->Insert(0, down);
    }
    Weak<SpinRewardItem> self(this);
    selectedAnim->InsertCallback(0.4f, [self] {
        if (self) self->SetBg(self->selectedBg);
    });
    selectedAnim->InsertCallback(0.8f, [self] {
        if (self) self->SetBg(self->defaultBg);
    });
    selectedAnim->SetLoops(-1).SetUnscaledTime().SetLink(gameObject());
}

// Does nothing unless a bounce was started. Background and highlight stay as they are; the wheel's
// next step sets them again.
void SpinRewardItem::Reset() {
    if (!selectedAnim) return;
    selectedAnim->Kill();
    selectedAnim.reset();
    if (topPointer) topPointer->SetAnchoredPosition(topAt);
    if (bottomPointer) bottomPointer->SetAnchoredPosition(bottomAt);
}

// Boosters and stickmen are drawn in itemImage2, so the answer is valid after SetItemValue. Coin
// packs use itemImage and give an empty string.
std::string SpinRewardItem::GetIconSprite() const {
    using T = SpinRewardItemType;
    T type = itemValue.itemType;
    if (type == T::Booster1 || type == T::Booster2 || type == T::Stickman)
        return itemImage2 ? itemImage2->sprite : std::string();
    return {};
}

// Kills the loop without moving the pointers back, as the cell is going away.
void SpinRewardItem::OnDestroy() {
    if (selectedAnim) selectedAnim->Kill();
}

}  // namespace bm
