#pragma once
// The login welcome-back reward: a few coins for a claim, 200 more after a rewarded video, paid
// by one coin flight that closes the dialog when it lands. Leaves play running.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"

namespace bm {

class Button;
class GameObject;
class RectTransform;
class Text;
class Tween;

class WelcomeBackDialog : public Dialog {
public:
    static constexpr const char* kName = "WelcomeBackPanel";
    static constexpr int kLoginRewardCoins = 100;
    static constexpr int kVideoCoins = 200;

    Weak<RectTransform> dialogContainer;
    Weak<Button> watchADButton;
    Weak<GameObject> watchADButtonLoading;
    Weak<GameObject> videoImage;
    Weak<Text> initCountText;

    // Opens the template by name.
    static WelcomeBackDialog* ShowDialog();

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnClaimClicked();
    void OnVideoClicked();
    void OnCloseClicked();

    int InitReward() const { return initReward; }

private:
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void OnCoinsLanded(const AppEvent<>& e);
    void ShowRewardAnim(int coins);

    int initReward = 0;
    bool hasReward = false;
    bool shownWatchADLoading = false;
    bool isShowRewardAnim = false;
    bool isRewarded = false;
    bool isClickVideoBtn = false;
    bool listening_ = false;
    std::shared_ptr<Tween> tweener;
};

}  // namespace bm
