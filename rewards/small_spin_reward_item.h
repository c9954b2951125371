#pragma once
// One cell of the small spin: its prize's icon and text, and the highlight and pointers.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "rewards/spin_reward_item_type.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class SmallSpinRewardItem : public Component {
public:
    Weak<UiImage> itemBg;
    Weak<UiImage> itemImage;
    Weak<Text> itemText;
    Weak<GameObject> highlightImage;
    Weak<RectTransform> topPointer;
    Weak<RectTransform> bottomPointer;
    std::string defaultBg;
    std::string selectedBg;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    void SetItemValue(const SpinRewardItemValue& value);
    void SetHilightShowing(bool showing);
    // The pointers' looping bounce once the run stops here.
    void SetSelected();
    bool Highlighted() const;
    const SpinRewardItemValue& ItemValue() const { return itemValue; }

private:
    SpinRewardItemValue itemValue;
    std::shared_ptr<Sequence> bounce;
};

}  // namespace bm
