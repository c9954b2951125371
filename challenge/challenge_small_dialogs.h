#pragma once
// The two small modal dialogs of challenge mode: the invitation to the challenges, and the card
// that congratulates on a finished chapter. Both hold play while they show.

#include <memory>

#include "challenge/challenge_chapter_complete_dialog_context.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class Button;
class Text;
class Tween;
class UiImage;

class ChallengeGuideDialog : public Dialog {
public:
    Weak<GameObject> dialogContainer;
    Weak<Button> okButton;
    Weak<Button> closeButton;
    Weak<Button> cancelButton;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    // OK leads to the challenge list; close goes back to the caller and tells the result page.
    void OnOKButtonClick();
    void OnCloseClicked();

private:
    std::shared_ptr<Tween> popIn;
};

class ChallengeChapterCompleteDialog : public TypedDialog<ChallengeChapterCompleteDialogContext> {
public:
    Weak<GameObject> dialogContainer;
    Weak<Button> menuButton;
    Weak<Button> nextButton;
    Weak<UiImage> challengeIcon;
    Weak<Text> title;
    Weak<Text> message;

    static void ShowWithContext(const std::string& challengeName, int chapter);

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnMenuBtnClick();
    void OnNextBtnClick();

private:
    std::shared_ptr<Tween> popIn;
};

}  // namespace bm
