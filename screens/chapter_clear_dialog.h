#pragma once
// The dialog after a chapter has been played through: either the next chapter is open (with the
// chapter's one-time reward and more coins for a video), or it tells how many stars are still
// missing and offers to review the chapter or open the next one for coins. Play goes on
// behind it.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "screens/chapter_clear_dialog_context.h"

namespace bm {

class Button;
class RectTransform;
class Sequence;
class StarProgressSetter;
class Text;
class UiImage;

class ChapterClearDialog : public TypedDialog<ChapterClearDialogContext> {
public:
    static constexpr const char* kName = "ChapterClearDialog";
    static constexpr int kFirstClearCoins = 50;
    static constexpr float kFirstClearDelay = 1;

    Weak<Text> titleText;
    Weak<Text> statusText;
    Weak<UiImage> lockImage;
    std::string lockedIcon;
    std::string unlockedIcon;
    Weak<StarProgressSetter> starProgress;
    Weak<Text> messageText;
    Weak<Button> continueBtn;
    Weak<Button> continueBigBtn;
    Weak<Button> reviewBtn;
    Weak<Text> reviewText;
    Weak<Button> nextByCoinBtn;
    Weak<Text> coinCostText;
    Weak<RectTransform> topArea;
    Weak<RectTransform> topArea2;
    Weak<RectTransform> bottomArea;
    Weak<GameObject> winArea;
    Weak<GameObject> failArea;
    Weak<Button> watchVideoBtn;
    Weak<GameObject> videoImage;
    Weak<GameObject> watchVideoLoading;
    Weak<GameObject> coinImage;
    Weak<Text> rewardText;
    Weak<GameObject> defaultRewardImage;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnContinueButtonClicked();
    void OnReviewButtonClicked();
    void OnBackClicked();
    void OnCloseClicked() { Close(); }
    void OnUnlockWithCoinButtonClicked();
    void OnVideoButtonClicked();

    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);

    int CostCoin() const { return costCoin; }
    int RewardAfterVideo() const { return rewardAfterVideo; }

private:
    void ShowCleared(int id);
    void ShowStarsMissing(int id);
    void PlayEntrance();
    void PulseVideoButton();
    void SetVideoState(bool ready);
    void StartFirstClearFlight();
    // The first-clear coins not yet flying when the dialog goes are credited at once.
    void SettleFirstClearCoins();

    int costCoin = 0;
    bool isRewarded = false;
    int rewardAfterVideo = 200;
    bool firstClearCoinsPending = false;
    bool listening = false;
    std::shared_ptr<Sequence> entrance;
    std::shared_ptr<Sequence> videoPulse;
};

}  // namespace bm
