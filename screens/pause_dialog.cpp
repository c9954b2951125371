/*
 * Drives the pause dialog from its opening to the player's way out. Show sets the icons and mode
 * buttons, picks the analytics page name, pops the panel in and takes a pause hold, which
 * OnDestroy gives back. The click handlers that leave the dialog call Close, then navigate or
 * dispatch an event, and report the click last; the sound and music switches keep it open and only
 * refresh the icons. The challenge flag in SceneNavigator is shared with the rest of the game, so
 * its value matters whenever the current level is read.
 */
#include "screens/pause_dialog.h"

#include "data/challenge_infos.h"
#include "data/game_options.h"
#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/helpers/string_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "screens/level_flags.h"

namespace bm {
namespace {

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A way out whose scene is not in the game yet stays hidden rather than dead.
bool ChallengeListExists() {
    return World::Get().SceneExists("ChallengeList");
}

// Without a sprite for the name, the image keeps the one it already has.
void SetSpriteIfFound(UiImage* image, const std::optional<std::string>& sprite) {
    if (image && sprite) image->sprite = *sprite;
}

}  // namespace

void PauseDialog::Fields(FieldReader& f) {
    f("maskImage", maskImage)("panelTransform", panelTransform)("levelsButton", levelsButton);
    f("retryButton", retryButton)("resumeButton", resumeButton);
    f("soundIcon", soundIcon)("soundOn", soundOn)("soundOff", soundOff);
    f("musicIcon", musicIcon)("musicOn", musicOn)("musicOff", musicOff);
    f("goNormalLevelBtn", goNormalLevelBtn)("levelText", levelText);
    f("goChallengeBtn", goChallengeBtn)("challengeIcon", challengeIcon)("nameText", nameText);
    f("progressText", progressText)("line", line)("itemBg", itemBg)("playBg", playBg);
}

void PauseDialog::Show() {
    Dialog::Show();
    UpdateIcons();
    ShowModeButtons();
    // Chosen before any click can be tracked, since Track and the mode buttons report under this
    // name.
    pageName = IsChallenge() ? "cl_pause" : "pause";
    if (panelTransform) tweener = PopIn(panelTransform->transform());
    PauseHolds::Hold(this);
}

// In a challenge the button back to the normal levels is shown with its level number, and the
// level list button goes away if there is no challenge list scene to open.
void PauseDialog::ShowModeButtons() {
    if (IsChallenge()) {
        SetShown(goNormalLevelBtn.Get(), true);
        SetShown(goChallengeBtn.Get(), false);
        // The progress store answers -1 for the current level while the challenge flag is set.
        bool wasChallenge = SceneNavigator::mIsChallenge;
        // The flag is lowered only for this one query and put back right after, because other code
        // reads the same static.
        SceneNavigator::mIsChallenge = false;
        int display = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
        SceneNavigator::mIsChallenge = wasChallenge;
        if (levelText) levelText->text = LocalizedText::Format("go_to_level_0", display);
        if (!ChallengeListExists()) SetShown(levelsButton.Get(), false);
    } else if (UserStrategy::IsChallengeUnlocked()) {
        SetShown(goNormalLevelBtn.Get(), false);
        SetShown(goChallengeBtn.Get(), false);
    }
    // Goes by the button's own state after the choice above, so the card is filled only if the
    // button is still active and has a scene to lead to.
    if (goChallengeBtn && goChallengeBtn->activeSelf()) {
        if (ChallengeListExists())
            SetChallengeGuideUI();
        else
            SetShown(goChallengeBtn.Get(), false);
    }
}

// Reads the options afresh, so it serves both the first showing and the refresh after a toggle.
void PauseDialog::UpdateIcons() {
    const GameOptions& options = GameOptions::Instance();
    if (soundIcon) soundIcon->sprite = options.IsSoundOn() ? soundOn : soundOff;
    if (musicIcon) musicIcon->sprite = options.IsMusicOn() ? musicOn : musicOff;
}

// Releasing here covers every way the dialog can end, whether a handler closed it or its scene was
// torn down.
void PauseDialog::OnDestroy() {
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
}

void PauseDialog::Track(const std::string& clickName) {
    UserBehaviorUtil::TrackUserBehavior(pageName, clickName, true);
}

void PauseDialog::OnResumeClicked() {
    Close();
    Track("pause_play");
}

void PauseDialog::OnRetryClicked() {
    Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
    Track("retry");
}

void PauseDialog::OnLevelListClicked() {
    // Read before Close, so the route does not depend on the dialog's state after closing.
    bool challenge = IsChallenge();
    Close();
    if (challenge) {
        SceneNavigator::GotoChanllengeList(false, true);
    } else {
        ClearLevelFlags();
        SceneNavigator::GotoLevelList(false, GameRecord::CurrentLevel());
    }
    Track("level");
}

void PauseDialog::OnHomeClicked() {
    Close();
    ClearLevelFlags();
    SceneNavigator::GoHome();
    Track("back_home");
}

void PauseDialog::OnSoundClicked() {
    GameOptions& options = GameOptions::Instance();
    options.ToggleSound();
    UpdateIcons();
    // Reports the state after the toggle: switching the sound off sends "ring_off".
    Track(options.IsSoundOn() ? "ring_on" : "ring_off");
}

void PauseDialog::OnMusicClicked() {
    GameOptions::Instance().ToggleMusic();
    UpdateIcons();
}

void PauseDialog::OnNormalLevelClicked() {
    // Named before the mode flips, so the click is told of the level it was made on.
    std::string levelName = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    Close();
    // The flag must drop before GotoLevel's argument is worked out, because CurrentLevel is then
    // read as a normal level.
    SceneNavigator::mIsChallenge = false;
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), true);
    UserBehaviorUtil::TrackUserBehavior(pageName, "back_normal", levelName);
}

void PauseDialog::OnChallengeClicked() {
    Close();
    // The name is taken before ClearLevelFlags, so both reports below carry the level the click
    // was made on.
    std::string levelName = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    ClearLevelFlags();
    SceneNavigator::GotoChanllengeList(false, true);
    PlatformUtils::ReportEvent("ch_entry", "pause_dialog", levelName);
    UserBehaviorUtil::TrackUserBehavior(pageName, "back_challenge", levelName);
}

void PauseDialog::SetChallengeGuideUI() {
    ChallengeInfos* infos = ChallengeInfos::Instance();
    if (!infos) return;
    const ChallengeConfig* challenge = infos->GetCurrentChallengeConfig();
    // With no challenge in play the first of the catalogue stands in; with an empty catalogue the
    // card keeps its template content.
    if (!challenge && !infos->Challenges().empty()) challenge = &infos->Challenges().front();
    if (!challenge) return;
    std::string name = challenge->DisplayName();
    // The name is decoded before upper-casing so that ToUpper sees whole characters instead of the
    // separate bytes of a multi-byte letter.
    if (nameText) nameText->text = StringUtil::EncodeUtf8(ToUpper(StringUtil::DecodeUtf8(name)));
    if (progressText)
        progressText->text = LocalizedText::Text("challenge") + " " +
                             std::to_string(infos->GetPlayingChapter(challenge->id));
    // The sprite lookups use the name as DisplayName gave it, not the upper-cased text shown on
    // the card.
    SetSpriteIfFound(challengeIcon.Get(), ChallengeInfos::GetChallengeSprite(name));
    SetSpriteIfFound(itemBg.Get(), ChallengeInfos::GetChallengeItemBgSprite(name));
    SetSpriteIfFound(line.Get(), ChallengeInfos::GetChallengeItemLineSprite(name));
    SetSpriteIfFound(playBg.Get(), ChallengeInfos::GetChallengeItemPlayBgSprite(name));
}

}  // namespace bm
