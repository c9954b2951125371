/*
 * Runs two modal cards that pop in, hold play and lead on to a challenge page or back. Both follow
 * one cycle: Show starts the animation and takes a pause hold, Close kills the animation and
 * releases the hold, and OnDestroy releases it again for a dialog that goes away without Close.
 * The chapter card takes its text from the context passed to ShowWithContext.
 */
#include "challenge/challenge_small_dialogs.h"

#include <optional>
#include <string>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

constexpr int kSecondGuideDisplayLevel = 41;

// Gives null when the container is missing; Kill accepts that, so callers need no test.
std::shared_ptr<Tween> PopInContainer(const Weak<GameObject>& container) {
    return container ? PopIn(container->transform()) : nullptr;
}

// Dropping the pointer after the kill makes a second call harmless.
void Kill(std::shared_ptr<Tween>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

}  // namespace

void ChallengeGuideDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("okButton", okButton)("closeButton", closeButton);
    f("cancelButton", cancelButton);
}

void ChallengeGuideDialog::Show() {
    Dialog::Show();
    popIn = PopInContainer(dialogContainer);
    PauseHolds::Hold(this);
    // Picks which of two keys is written: display level 41 marks the second guide, any other level
    // the first.
    bool second =
        GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()) == kSecondGuideDisplayLevel;
    // Written for the record only; nothing reads them back.
    PlayerPrefs::SetInt(second ? PrefKeys::ShowChallengeGuide_2 : PrefKeys::ShowChallengeGuide_1,
                        1);
}

void ChallengeGuideDialog::OnCloseClicked() {
    // Closing first releases the pause hold before the listeners of the event run.
    Close();
    Reg::Get().OnChallengeGuideDialogClose.Invoke();
}

// The level's name is taken before the current level moves on, so the report names the level the
// player came from: starting at 40, the stored level becomes 41 and the report still carries the
// name of 40. The advance is saved before the scene changes.
void ChallengeGuideDialog::OnOKButtonClick() {
    std::string level = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    Close();
    Dialog::ClearAllDialogs();
    GameRecord::SetCurrentLevel(GameRecord::CurrentLevel() + 1);
    GameRecord::Save();
    SceneNavigator::GotoChanllengeList(true, true);
    PlatformUtils::ReportEvent("ch_entry", "guide_dialog", level);
}

void ChallengeGuideDialog::Close() {
    Kill(popIn);
    PauseHolds::Release(this);
    Dialog::Close();
}

// Without this, a dialog destroyed while open would leave its pause hold behind.
void ChallengeGuideDialog::OnDestroy() {
    PauseHolds::Release(this);
}

void ChallengeChapterCompleteDialog::ShowWithContext(const std::string& challengeName,
                                                     int chapter) {
    DialogUtil::ShowDialogWithContext(
        "ChallengeChapterCompleteDialog",
        ChallengeChapterCompleteDialogContext(challengeName, chapter));
}

void ChallengeChapterCompleteDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("menuButton", menuButton)("nextButton", nextButton);
    f("challengeIcon", challengeIcon)("title", title)("message", message);
}

void ChallengeChapterCompleteDialog::Show() {
    Dialog::Show();
    popIn = PopInContainer(dialogContainer);
    PauseHolds::Hold(this);
    // A dialog shown without a context falls back to an empty name and chapter 0; with chapter 3
    // the message reads "CHALLENGE 3 COMPLETE!".
    std::string name = dialogContext ? dialogContext->ChallengeName : "";
    int chapter = dialogContext ? dialogContext->Chapter : 0;
    // The image keeps the sprite it has when no icon is found for the name.
    if (std::optional<std::string> icon = ChallengeInfos::GetChallengeSprite(name);
        icon && challengeIcon)
        challengeIcon->sprite = *icon;
    if (title) title->text = name;
    if (message) message->text = "CHALLENGE " + std::to_string(chapter) + " COMPLETE!";
}

void ChallengeChapterCompleteDialog::OnMenuBtnClick() {
    SceneNavigator::GotoChanllengeList(false, true);
    Close();
}

// Goes on playing when there is a next level, for example at order 6; a missing catalogue or order
// 1 leads to the list instead.
void ChallengeChapterCompleteDialog::OnNextBtnClick() {
    const ChallengeInfos* c = ChallengeInfos::Instance();
    // Back at order 1 the challenge went round after its last level.
    if (!c || c->currentLevelOrder == 1)
        SceneNavigator::GotoChanllengeList(false, true);
    else
        SceneNavigator::GotoChallenge(true);
    Close();
}

void ChallengeChapterCompleteDialog::Close() {
    Kill(popIn);
    PauseHolds::Release(this);
    Dialog::Close();
}

void ChallengeChapterCompleteDialog::OnDestroy() {
    PauseHolds::Release(this);
}

}  // namespace bm
