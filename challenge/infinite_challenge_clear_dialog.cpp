/*
 * Shows the end of a scored run with its result, a countdown and the shared revive offer. Show
 * fills in the scores and starts the countdown, and Update drains the time image until the
 * refusing button appears. From there the player revives, refuses or goes back to the list; the
 * revive and refusal logic comes from ChallengeReviveDialog.
 */
#include "challenge/infinite_challenge_clear_dialog.h"

#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {

void InfiniteChallengeClearDialog::Fields(FieldReader& f) {
    // The base class binds the shared fields, which Show and Update here rely on.
    ChallengeReviveDialog::Fields(f);
    f("coinImage", coinImage)("highScoreTxt", highScoreTxt)("highScoreLabel", highScoreLabel);
    f("scoreTxt", scoreTxt)("timeImage", timeImage);
}

void InfiniteChallengeClearDialog::Show() {
    Dialog::Show();
    ShowCommon();
    int score = dialogContext ? dialogContext->Score : 0;
    int best = dialogContext ? dialogContext->BestScore : 0;
    if (scoreTxt) scoreTxt->text = std::to_string(score);
    // A tie is no record: score 120 against best 100 shows 120 as new, while 100 against 100 keeps
    // the plain best label.
    bool beaten = best < score;
    if (highScoreTxt) highScoreTxt->text = std::to_string(beaten ? score : best);
    if (highScoreLabel) highScoreLabel->SetKey(beaten ? "capital_new_record" : "capital_best");
    // Hidden until the countdown ends, so refusing is not possible at first.
    if (noBtn) noBtn->gameObject()->SetActive(false);
    if (timeImage) timeImage->SetFillAmount(1);
    isCounting = true;
    if (backBtn) backBtn->onClick.AddListener(this, &InfiniteChallengeClearDialog::OnBackClicked);
    if (watchVideoBtn)
        watchVideoBtn->onClick.AddListener(this, &InfiniteChallengeClearDialog::OnVideoButtonClick);
    if (noBtn) noBtn->onClick.AddListener(this, &InfiniteChallengeClearDialog::OnNoButtonClicked);
    PlatformUtils::ReportEvent(Tag, "show_dialog", "");
}

// Counts in unscaled time, so it runs on while the game is paused by time scale. Half of
// MaxCountDownTime left gives a fill of 0.5. Clearing isCounting at zero lets the button's
// entrance run just once.
void InfiniteChallengeClearDialog::Update() {
    if (!isCounting) return;
    countDownTime -= Time::unscaledDeltaTime();
    if (countDownTime > 0) {
        if (timeImage) timeImage->SetFillAmount(countDownTime * (1 / MaxCountDownTime));
        return;
    }
    isCounting = false;
    if (timeImage) timeImage->SetFillAmount(0);
    if (!noBtn) return;
    Transform& t = noBtn->transform();
    // Set to zero before activation, so the button does not flash at full size before growing in
    // 0.3 seconds.
    t.SetLocalScale({0, 0, 1});
    noBtn->gameObject()->SetActive(true);
    Tweens::Scale(t, 1, 0.3f)->SetUnscaledTime().SetLink(noBtn->gameObject());
}

// Free and video revives both add one try, so the argument is ignored. The dialog closes before
// the event tells the run to go on.
void InfiniteChallengeClearDialog::Revive(bool) {
    GameRecord::ChangeRemainingCount(ChallengeId(), 1);
    Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CHALLENGE_REVIVE);
}

// Settles the run as a refusal does, but leads to the list instead of a restart.
void InfiniteChallengeClearDialog::OnBackClicked() {
    EndRun();
    Close();
    SceneNavigator::GotoChanllengeList(false, true);
}

void InfiniteChallengeClearDialog::Close() {
    KillTweener();
    // Stops Update from revealing the button after the dialog has closed.
    isCounting = false;
    Dialog::Close();
}

}  // namespace bm
