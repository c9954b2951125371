#pragma once
// The lucky spin: eight prize cells round an empty centre, a highlight that runs round them and
// stops on a prize drawn before it starts, the prize handed out, and one more spin for a video.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/spin_reward_dialog_context.h"
#include "rewards/spin_reward_item_type.h"

namespace bm {

class AppHintRewardAd;
class Button;
class RectTransform;
class Tween;
class SpinRewardItem;

class SpinRewardDialog : public TypedDialog<SpinRewardDialogContext> {
public:
    static constexpr const char* kName = "SpinRewardDialog";
    static constexpr float DURATION = 0.08f;
    static constexpr int CenterIndex = 4;
    // Clockwise round the ring from the top-left corner; the grid is filled row by row.
    static constexpr int indexSortList[8] = {0, 1, 2, 5, 8, 7, 6, 3};

    Weak<RectTransform> dialogContainer;
    Weak<Button> spinButton;
    Weak<Button> spinOK;
    // Beside the spin again: the player need not watch a video to leave.
    Weak<Button> closeButton;
    Weak<GameObject> loadingImage;
    Weak<GameObject> videoIconImage;
    Weak<RectTransform> gridContainer;
    std::string itemPrefab;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    // Not while the wheel turns or its prize waits: the back key must not cut a spin short.
    bool Closable() const override { return !isSpinning && !prizePending; }
    void Update() override;
    void OnDestroy() override;

    void OnSpinClicked();
    void OnOKClicked() { Close(); }
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);

    const std::vector<SpinRewardItemValue>& ItemValues() const { return itemValues; }
    const std::vector<Weak<SpinRewardItem>>& Items() const { return items; }
    int SpinTargetIndex() const { return spinTargetIndex; }
    int SelectedItemIndex() const { return selectedItemIndex; }
    int SwitchCount() const { return switchCount; }
    int SpinTimes() const { return spinTimes; }
    bool IsSpinning() const { return isSpinning; }

private:
    bool SpinAgainEnabled() const;
    AppHintRewardAd& Placement() const;
    void ListenToVideos(bool on);
    void Spin();
    void SpinToItem(int target);
    void Step();
    void OnStop();
    void GetReward();
    void BoostReward(SpinRewardItem* cell, bool showGuide, bool canSpinAgain);
    void StickmanReward(bool canSpinAgain);
    void AfterGetReward(bool canSpinAgain, bool showOK);

    std::vector<SpinRewardItemValue> itemValues;
    std::vector<Weak<SpinRewardItem>> items;
    double lastTime = 0;
    int selectedItemIndex = -1;
    int selectedSortItemIndex = -1;
    int spinTargetIndex = 0;
    float switchDuration = DURATION;
    int switchCount = 0;
    bool isSpinning = false;
    int spinTimes = 0;
    bool isRewarded = false;
    // Drawn and recorded, not yet handed out.
    bool prizePending = false;
    bool listening = false;
    std::shared_ptr<Tween> popIn;
};

}  // namespace bm
