#pragma once
// The free-coins dialog of the home gift box: a small free gift every eight minutes, or more
// coins for a rewarded video. Play is held while it shows.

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

class FreeCoinsGiftDialog : public Dialog {
public:
    static constexpr const char* kName = "FreeCoinsGiftDialog";
    static constexpr int kWaitSeconds = 480;

    Weak<RectTransform> dialogContainer;
    Weak<RectTransform> coinText;
    Weak<GameObject> freeCoinImage;
    Weak<Text> clockText;
    Weak<Text> freeCoinText;
    Weak<GameObject> videoCoinImage;
    Weak<GameObject> videoLoadingImage;
    Weak<GameObject> videoIconImage;
    Weak<Button> freeCoinBtn;
    Weak<Button> videoCoinBtn;
    int rewardCoins = 200;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void Update() override;
    void OnDestroy() override;

    void OnFreeCoinsClicked();
    void OnVideoClicked();
    void OnBuyCoinsClick();
    void OnCloseClicked();
    void OnBackClicked();

    int freeCoins() const { return freeCoins_; }

private:
    void RefreshVideoButton();
    void RefreshFreeButton();
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoClosed(const AppEvent<>& e);

    int freeCoins_ = 0;
    bool isRewarded = false;
    bool listening_ = false;
    std::shared_ptr<Tween> tweener;
    std::shared_ptr<Tween> coinTextTweener;
};

}  // namespace bm
