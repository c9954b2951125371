#pragma once
// The flying pig's prize: a few free coins, six times the coins for a video, a 30-second stage
// boost for a video, or a big handful of free coins.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/float_pig_dialog_context.h"

namespace bm {

class Button;
class GameObject;
class RectTransform;
class Text;
class Tween;
class UiImage;

class FloatPigDialog : public TypedDialog<FloatPigDialogContext> {
public:
    static constexpr const char* kName = "FloatPigDialog";
    enum RewardIndex { kCoinsByVideo = 0, kBoostByVideo = 1, kBigFreeCoins = 2 };

    Weak<UiImage> rewardImage;
    Weak<GameObject> clockImage;
    Weak<GameObject> videoCoinImage;
    Weak<GameObject> coinRewardText;
    Weak<GameObject> boostRewardText;
    Weak<Text> coinText;
    Weak<Text> videoText;
    Weak<RectTransform> dialogContainer;
    Weak<Button> watchVideoBtn;
    Weak<Button> freeBtn;
    Weak<GameObject> claimButton;
    Weak<GameObject> videoIconImage;
    Weak<GameObject> videoLoadingImage;
    std::string coinImage;
    std::string rocketImage;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnFreeClicked();
    void OnVideoClicked();
    void OnCloseClicked();

    int rewardIndex() const { return rewardIndex_; }
    int rewardCoin() const { return rewardCoin_; }
    bool isShowFreeFloatPig() const { return isShowFreeFloatPig_; }

private:
    void Layout();
    void RefreshVideoButton();
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void Pay(int coins, int coinMultiplier);
    void Report(const std::string& action) const;
    int RewardType() const { return isShowFreeFloatPig_ ? -1 : rewardIndex_; }

    std::shared_ptr<Tween> tweener;
    bool isRewarded = false;
    bool isShowFreeFloatPig_ = false;
    int rewardCoin_ = 0;
    int multiple = 1;
    int rewardIndex_ = kCoinsByVideo;
    float initPosY = 0;
    bool isClicked = false;
    // Set once a prize is on its way: the dialog then only waits to close, so no second
    // button, close or video can pay again.
    bool paid_ = false;
    std::string levelInfo;
    bool listening_ = false;
};

}  // namespace bm
