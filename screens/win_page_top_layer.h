#pragma once
// The ball offer card over the result page: it slides in tilted over a dimmed, shining
// background with a rare ball, its price and a free video button, and slides out again. The
// page's own video listeners hand the ball out.

#include <functional>
#include <memory>
#include <string>

#include "data/cosmetic_types.h"
#include "data/gift_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class Button;
class RectTransform;
class Sequence;
class Text;
class UiImage;
struct UpgradeItem;

class WinPageTopLayer : public Component {
public:
    static constexpr const char* Tag = "winpage";

    Weak<UiImage> background;
    Weak<UiImage> shining;
    Weak<RectTransform> contentPanel;
    Weak<UiImage> coinImageInVideoBtn;  // the ball's icon
    Weak<Text> titleText;
    Weak<Text> coinText;
    Weak<GameObject> limitMark;
    Weak<GameObject> discountImage;
    Weak<Button> closeButton;
    Weak<Button> watchVideoBtn;
    Weak<GameObject> videoImage;
    Weak<GameObject> watchVideoLoading;
    Weak<Text> reminderTextInVideoBtn;
    Weak<GameObject> ballEffectContainer;
    float panelRotation = 18;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(std::shared_ptr<UpgradeItem> upgradeItem, GiftType gift, BallType ball);
    // Slides the card out and runs the action, if any, once it is out.
    void StopAnim(std::function<void()> action = {});
    void OnVideoClicked();
    void OnCloseClick() { StopAnim(); }
    void OnGuideClicked();
    void OnVideoLoaded(const AppEvent<>& e);

    BallType SelectedBall() const { return mSelectBallType; }
    bool Exiting() const { return exiting; }

private:
    void Init();
    void SetupContent();
    void SetupAds();
    void UpdateVideoStat(bool available);
    void PlayAnim();

    float panelMoveY = 0;
    GiftType mCurGiftType = GiftType::EffectBall;
    BallType mSelectBallType = BallType::Ball;
    bool isClickVideoBtn = false;
    bool shownWatchADLoading = false;
    bool isAddBallEffect = true;
    bool initialized = false;
    bool listening = false;
    bool exiting = false;
    std::shared_ptr<UpgradeItem> _upgradeItem;
    std::shared_ptr<Sequence> entrance;
    std::shared_ptr<Sequence> exit;
};

}  // namespace bm
