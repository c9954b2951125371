#pragma once
// The gift notice: shows what the player just received (a ball, an ink colour, ad-free time,
// coins, a hint, double coins) and hands out what it owes. The back key and a scene change do
// what its close button does, so a gift is never lost to them nor paid twice.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/gift_remind_dialog_context.h"

namespace bm {

class BallEffectContainer;
class Button;
class RectTransform;
class RewardImageAnim;
class Text;
class Tween;
class UiImage;

class GiftRemindDialog : public TypedDialog<GiftRemindDialogContext> {
public:
    static constexpr const char* kName = "GiftRemindDialog";

    Weak<UiImage> image;
    Weak<Text> remindText;
    Weak<Text> messageText;
    Weak<Text> btnText;
    Weak<RectTransform> dialogContainer;
    Weak<Button> watchVideoBtn;
    Weak<Text> watchVideoText;
    Weak<Button> claimBtn;
    Weak<BallEffectContainer> ballEffectContainer;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnPositiveButtonClick();
    void OnCloseClicked();
    void OnVideoClicked();
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoReward(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);

    int Multiple() const { return multiple; }
    // Coin gifts: the ones whose notice shows "+" and an amount.
    static bool IsCoinGift(GiftType type);

private:
    const GiftRemindDialogContext& Context() const;
    void Layout();
    void UpdateVideoButton(bool ready);
    // Credits the coins the notice owes, once; later calls do nothing.
    void Credit(int coins);
    // What the close button does; also the back key's and a scene change's step.
    void SettleAsClosed(bool dispatch);

    std::shared_ptr<Tween> tweener;
    Weak<RewardImageAnim> rewardImageAnim;
    bool isRewarded = false;
    int multiple = 1;
    bool settled_ = false;
    bool listening_ = false;
};

}  // namespace bm
