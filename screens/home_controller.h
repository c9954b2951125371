#pragma once
// The classic home page: its play button starts the current level; when the app was launched
// from a reward notification, the page shows that reward once.

#include "engine/core/object.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class Button;
class Text;
class UiImage;

class HomeController : public BasePageController {
public:
    // The challenge entry: shown once the challenges are unlocked, with the challenge in play.
    Weak<Button> challengeButton;
    Weak<Text> challengeInfoText;
    Weak<UiImage> challengeIcon;

    void Fields(FieldReader& f) override;
    void Start() override;

    void OnPlayButtonClick();
    void OnChallengeClicked();
    void SetChallengeInfo();

private:
    void ShowNotifiedReward();
};

}  // namespace bm
