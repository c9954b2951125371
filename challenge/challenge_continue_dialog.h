/*
 * Declares a dialog that joins a per-frame countdown to button handlers and to application events
 * about a rewarded video and the shop. The remaining time and the hold flag are shared state, and
 * the two getters expose them without letting a caller change them.
 */
#pragma once
// A continue offer for a drawing challenge: 200 coins or a rewarded video restart the level;
// when its eight-second countdown runs out it gives way to the revive dialog.

#include <memory>

#include "challenge/challenge_clear_dialog_context.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"

namespace bm {

class AppHintRewardAd;
class Button;
class GameObject;
class RectTransform;
class Sequence;
class Text;
class UiImage;

class ChallengeContinueDialog : public TypedDialog<ChallengeClearDialogContext> {
public:
    static constexpr int COST_COINS = 200;
    static constexpr float MaxCountDownTime = 8.0f;
    static constexpr const char* Tag = "continue";

    // Weak references: the dialog does not own these parts, so test each one before use.
    Weak<UiImage> panelArea;
    Weak<RectTransform> normalContainer;
    Weak<RectTransform> buttonAreaContainer;
    Weak<Text> leftChanceText;
    Weak<Button> watchVideoBtn;
    Weak<GameObject> videoImage;
    Weak<GameObject> watchVideoLoading;
    Weak<Button> useCoinBtn;
    Weak<UiImage> countDownImage;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Show() override;
    void Close() override;
    bool Closable() const override { return false; }
    void Update() override;
    void OnDestroy() override;

    void OnUseCoinButtonClicked();
    void OnVideonButtonClick();
    void OnCancelButtonClicked();

    // ListenToReviveVideos binds its owner's handlers by exactly these three video names, so this
    // class can be such an owner only while they stay public and unrenamed.
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void OnShopDialogClosed(const AppEvent<>& e);

    float CountDownTime() const { return countDownTime; }
    // A new dialog answers true here, because isCancled starts set while countDownTime is already
    // full.
    bool IsCountdownHeld() const { return isCancled; }

private:
    AppHintRewardAd& Placement() const;
    void UpdateVideoStat(bool available);
    void PlayShowAnimation();
    void KillPulse();
    void Restart();
    void Listen(bool on);

    std::shared_ptr<Sequence> tweener;
    std::shared_ptr<Sequence> videoBtnAnim;
    float countDownTime = MaxCountDownTime;
    bool isCancled = true;
    bool isClickVideoBtn = false;
    bool shownWatchADLoading = false;
    // Reward and close are separate events, so the reward has to be remembered between them.
    bool isRewarded = false;
    bool listening = false;
};

}  // namespace bm
