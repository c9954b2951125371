/*
 * Fills in the parts of the shared revive dialog that belong to a drawing challenge. Show writes
 * the continue count, lets ShowCommon do the common setup, binds the buttons and reports the
 * failure count. The base class asks back through ChallengeId and Revive, so what a revive grants
 * is decided here.
 */
#include "challenge/challenge_clear_dialog.h"

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {

void ChallengeClearDialog::Fields(FieldReader& f) {
    ChallengeReviveDialog::Fields(f);
    f("leftChanceText", leftChanceText);
}

void ChallengeClearDialog::Show() {
    // Calls the plain dialog's Show; the shared revive setup comes from ShowCommon below.
    Dialog::Show();
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    if (leftChanceText)
        leftChanceText->text = std::to_string(challenges ? challenges->GetLeftContinueCount() : 0);
    ShowCommon();
    if (backBtn) backBtn->onClick.AddListener(this, &ChallengeClearDialog::OnBackClicked);
    if (watchVideoBtn)
        watchVideoBtn->onClick.AddListener(this, &ChallengeClearDialog::OnVideoButtonClick);
    if (noBtn) noBtn->onClick.AddListener(this, &ChallengeClearDialog::OnNoButtonClicked);
    PlatformUtils::ReportEvent(Tag, "show_dialog", "");
    int chapter = challenges ? challenges->GetCurrentChapter() : 1;
    // The event key joins challenge and chapter: challenge 3 in chapter 2 reports as 3_2.
    PlatformUtils::ReportEvent(
        "ch_fail_count", std::to_string(ChallengeId()) + "_" + std::to_string(chapter),
        std::to_string(UserBehaviour::Instance().GetChallengeFailCountInCurrentChapter(
            ChallengeId(), chapter)));
}

void ChallengeClearDialog::Revive(bool byVideo) {
    // The tries are added before the restart event, so a level that restarts on it already finds
    // them. The revive event follows for a video only.
    GameRecord::ChangeRemainingCount(ChallengeId(), kReviveTries);
    Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
    if (byVideo) Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CHALLENGE_REVIVE);
}

void ChallengeClearDialog::OnBackClicked() {
    Close();
    SceneNavigator::GotoChanllengeList(false, true);
}

void ChallengeClearDialog::Close() {
    // The tweener is stopped before the base class closes the dialog.
    KillTweener();
    Dialog::Close();
}

}  // namespace bm
