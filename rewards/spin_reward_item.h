#pragma once
// One cell of the lucky spin: its prize's picture and text, the highlight and pointers that
// mark it, and the bounce it plays once the wheel stops on it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "rewards/spin_reward_item_type.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class SpinRewardItem : public Component {
public:
    Weak<UiImage> itemBg;
    Weak<UiImage> itemImage;
    Weak<UiImage> itemImage2;
    Weak<UiImage> itemImage3;
    Weak<GameObject> numImage;
    Weak<GameObject> rareMaskImage;
    Weak<Text> itemText;
    Weak<Text> boostNumText;
    Weak<GameObject> ballPart;
    Weak<GameObject> highlightImage;
    Weak<RectTransform> topPointer;
    Weak<RectTransform> bottomPointer;
    std::string defaultBg;
    std::string selectedBg;
    std::string emptyBg;
    Weak<Text> priceText;
    Weak<GameObject> questinoMarkImage;
    std::vector<std::string> rareStickman;  // by stickman id less 1
    std::string oneRocketSprite;
    std::string twoRocketSprite;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    void SetItemValue(const SpinRewardItemValue& value);
    void SetHilightShowing(bool showing);
    // The looping bounce of the pointers with the flashing background.
    void SetSelected();
    void Reset();
    // The rocket or stickman sprite of a booster or stickman cell, else empty.
    std::string GetIconSprite() const;

    const SpinRewardItemValue& ItemValue() const { return itemValue; }
    bool Highlighted() const;
    bool Bouncing() const { return selectedAnim != nullptr; }

private:
    void SetBg(const std::string& sprite);

    SpinRewardItemValue itemValue;
    std::shared_ptr<Sequence> selectedAnim;
    Vec2 topAt{0, 0};
    Vec2 bottomAt{0, 0};
};

}  // namespace bm
