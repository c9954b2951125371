#pragma once
// The pause dialog over a running level: resume, retry, the level list, home, the sound and
// music switches, and the way between the normal levels and the challenges. Play stays stopped
// while it is open.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "level/pause_dialog_context.h"

namespace bm {

class GameObject;
class RectTransform;
class Text;
class Tween;
class UiImage;

class PauseDialog : public TypedDialog<PauseDialogContext> {
public:
    Weak<UiImage> maskImage;
    // The panel that pops in.
    Weak<RectTransform> panelTransform;
    Weak<GameObject> levelsButton;
    Weak<GameObject> retryButton;
    Weak<GameObject> resumeButton;
    Weak<UiImage> soundIcon;
    std::string soundOn;
    std::string soundOff;
    Weak<UiImage> musicIcon;
    std::string musicOn;
    std::string musicOff;
    // Back to the normal levels, shown in a challenge, with the level it leads to.
    Weak<GameObject> goNormalLevelBtn;
    Weak<Text> levelText;
    // Over to the challenges, with their card.
    Weak<GameObject> goChallengeBtn;
    Weak<UiImage> challengeIcon;
    Weak<Text> nameText;
    Weak<Text> progressText;
    Weak<UiImage> line;
    Weak<UiImage> itemBg;
    Weak<UiImage> playBg;

    void Fields(FieldReader& f) override;
    void Show() override;
    void OnDestroy() override;

    void OnResumeClicked();
    void OnRetryClicked();
    void OnLevelListClicked();
    void OnHomeClicked();
    void OnSoundClicked();
    void OnMusicClicked();
    void OnNormalLevelClicked();
    void OnChallengeClicked();
    // Fills the challenge card from the challenge in play, or the first of the catalogue.
    void SetChallengeGuideUI();

    // The analytics page of the clicks: "pause", or "cl_pause" in a challenge.
    const std::string& PageName() const { return pageName; }

private:
    bool IsChallenge() const { return dialogContext && dialogContext->IsChallenge; }
    void ShowModeButtons();
    void UpdateIcons();
    void Track(const std::string& clickName);

    std::string pageName = "pause";
    std::shared_ptr<Tween> tweener;
};

}  // namespace bm
