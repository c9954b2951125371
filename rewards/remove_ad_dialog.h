#pragma once
// Ad-free minutes: five for free the first time, five more for each rewarded video, with the
// permanent ad removal for sale below. The minutes are stored the moment they are granted; the
// clock that turns afterwards only shows them. Leaves play running.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"

namespace bm {

class Button;
class RectTransform;
class Sequence;
class Text;
class Tween;
class UiImage;

class RemoveAdDialog : public Dialog {
public:
    static constexpr const char* kName = "RemoveAdDialog";
    static constexpr const char* kGuideHand = "Prefabs/Guides/HintGuideHand";

    Weak<RectTransform> dialogContainer;
    Weak<Button> watchADButton;
    Weak<GameObject> watchADButtonLoading;
    Weak<GameObject> watchADButtonIcon;
    Weak<RectTransform> watchADButtonText;
    Weak<Text> timeText;
    Weak<Text> msgText;
    Weak<RectTransform> clockImage;
    Weak<UiImage> guideMaskImage;
    Weak<GameObject> noAdForever;
    Weak<UiImage> guideCloseMaskImage;
    Weak<Button> closeBtn;
    std::string closeIconGray;
    std::string closeIconOrange;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void Update() override;
    void OnDestroy() override;

    void OnVideoBtnClicked();
    void OnPayBtnClicked();
    void OnCloseBtnClicked() { Close(); }
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void RefreshTimeLeft();

private:
    void SetupUI();
    void SetupButton();
    void GrantFiveMinutes();
    void PlayAddTimeAnim();
    void PlayTimeTextAnim();
    void ShowCloseGuide();
    void SetCloseButton(bool active);
    // The pointing hand of the guides, under a button and moved by an offset; one at a time.
    void PlaceGuideHand(Component* under, Vec2 offset);
    void RemoveGuideHand();

    bool firstTime_ = false;
    bool isFreeRewarded = false;
    bool isAdRewarded = false;
    std::shared_ptr<Tween> tweener;
    std::shared_ptr<Sequence> videoBtnAnim;
    std::shared_ptr<Sequence> clockAnim_;
    Weak<GameObject> guideHand;
    bool listening_ = false;
};

}  // namespace bm
