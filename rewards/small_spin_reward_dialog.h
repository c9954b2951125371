#pragma once
// The small spin: four prize cells in a row, a highlight that runs along them and stops on a
// prize drawn by weight, and the prize handed to the gift notice, which pays it.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/spin_reward_item_type.h"

namespace bm {

class Button;
class RectTransform;
class SmallSpinRewardItem;

class SmallSpinRewardDialog : public Dialog {
public:
    static constexpr const char* kName = "SmallSpinRewardDialog";

    Weak<Button> spinButton;
    Weak<RectTransform> cellContainer;
    std::string itemPrefab;

    // The prize rows by the current level's display number, unshuffled.
    static std::vector<SpinRewardItemValue> Rows(int displayLevel);

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    bool Closable() const override { return !isSpinning && !prizePending; }
    void Update() override;
    void OnDestroy() override;
    void OnCloseDialog(const AppEvent<>& e);

    const std::vector<SpinRewardItemValue>& ItemValues() const { return itemValues; }
    const std::vector<Weak<SmallSpinRewardItem>>& Items() const { return items; }
    int SpinTargetIndex() const { return spinTargetIndex; }
    int SelectedItemIndex() const { return selectedItemIndex; }
    int SwitchCount() const { return switchCount; }
    bool IsSpinning() const { return isSpinning; }

private:
    void Spin();
    void Step();
    void HandOut();

    std::vector<SpinRewardItemValue> itemValues;
    std::vector<Weak<SmallSpinRewardItem>> items;
    double lastTime = 0;
    int selectedItemIndex = -1;
    int spinTargetIndex = 0;
    float switchDuration = 0.1f;
    int switchCount = 0;
    bool isSpinning = false;
    int spinTimes = 0;
    bool prizePending = false;
    bool listening = false;
    // The notice that pays the prize; once it is gone the spin has nothing left to show.
    Weak<Dialog> notice;
    bool handedOut = false;
};

}  // namespace bm
