#pragma once
// The modal step of the stage guides: a pointing hand over one button of the stage home (Play,
// an upgrade button or the booster), that button's own copy on the dialog, and game time stopped
// until the step is done.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"
#include "framework/events/app_event.h"
#include "stage/stage_controller.h"

namespace bm {

class BoosterButton;
class Button;
class GameObject;
class RectTransform;
class Sequence;
class StageUpgradeButton;
class Text;
class Tween;
class UiImage;

enum class StageGuideType : int {
    Play = 0,
    ItemUpgrade = 1,
    StickmanUpgrade = 2,
    SecondPlay = 3,
    ThirdPlay = 4,
    Boost = 5
};

struct StageGuideDialogContext : DialogContext {
    StageGuideType Type = StageGuideType::Play;
    Weak<bm::StageController> StageController;

    StageGuideDialogContext() = default;
    StageGuideDialogContext(StageGuideType type, bm::StageController* controller, std::string from)
        : DialogContext(std::move(from)), Type(type), StageController(controller) {}
};

// The pointing hand and the highlight mask over a guide's target.
class StageGuide : public Component {
public:
    Weak<UiImage> handImage;
    Weak<RectTransform> bgMaskTransform;
    std::string normalHand;
    std::string pressedHand;
    float initY = 0;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override { StopAnim(); }

    void SetGuideType(StageGuideType type, RectTransform* target);
    void StarAnim();
    void StopAnim();

private:
    std::shared_ptr<Sequence> handAnim;
    std::shared_ptr<Sequence> maskAnim;
};

class StageGuideDialog : public TypedDialog<StageGuideDialogContext> {
public:
    static constexpr const char* kName = "StageGuideDialog";

    Weak<GameObject> guideImage;
    Weak<StageUpgradeButton> itemUpgradeButton;
    Weak<StageUpgradeButton> stickmanUpgradeButton;
    Weak<BoosterButton> boosterButton;
    Weak<GameObject> thinkBox;
    Weak<GameObject> thinkItemImage;
    Weak<GameObject> thinkAccessoryImage;
    Weak<RectTransform> tipTransform;
    Weak<Button> playButton;
    Weak<Text> playLevel;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;
    void OnPlayClicked();
    // Closes this step and opens the carried one half a second later, on the same stage.
    void OnShowDialog(const AppEvent<StageGuideType>& e);
    static constexpr float kReopenDelay = 0.5f;

    StageGuideType type() const {
        return dialogContext ? dialogContext->Type : StageGuideType::Play;
    }

private:
    Weak<StageGuide> stageGuide;
    std::shared_ptr<Tween> tipSlide;
    bool holding_ = false;
    bool closing_ = false;
    bool listening_ = false;
};

}  // namespace bm
