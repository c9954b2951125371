// The arcade controller's HUD side: time per target, the countdown, the score animation, the top
// strip where taps do not jump, the buttons and the back key, the shop's red dot and the skin.
#include <cmath>
#include <string>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_controller.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/timer_progress.h"
#include "data/ball_manager.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/pause_dialog_context.h"

namespace bm {

float ChallengeController::CalculateObstacleAliveTime() const {
    const Reg& reg = Reg::Get();
    float w = 2 * reg.ScreenSize.x / 3;
    int n = reg.HitHead / 2 - reg.HitHeadOffsetForTimeCalc;
    // An offset larger than the halved hit count gives the full 10 seconds, not more.
    if (n < 0) n = 0;
    return w + (10 - w) / std::pow(1.5f, static_cast<float>(n));
}

// Uses obstacleDuration, so Start must have computed it first. For 10 seconds the timer gets 10,
// 10 and 3.3.
void ChallengeController::InitCountdown() {
    ChallengeHUD* h = hud.Get();
    if (TimerProgress* timer = h ? h->timerProgress.Get() : nullptr)
        timer->Init(obstacleDuration, obstacleDuration, obstacleDuration * 0.33f);
}

void ChallengeController::SetUpHud() {
    ChallengeHUD* h = hud.Get();
    if (!h) return;
    if (Text* title = h->titleText.Get())
        if (ChallengeInfos* challenges = ChallengeInfos::Instance())
            title->text = challenges->GetCurrentChallengeName();
}

void ChallengeController::BindHud() {
    ChallengeHUD* h = hud.Get();
    if (!h) return;
    // When this is false the dot and the registry flag both stay as they are.
    if (UserStrategy::ShouldShowShopSkinBtn()) {
        Reg& reg = Reg::Get();
        if (reg.isShowShopEntryInGamePage)
            ShowShopSkinAnim();
        else if (UiImage* dot = h->shopButtonRedDot.Get())
            dot->gameObject()->SetActive(false);
        // The flag is used up by one visit: the next start hides the dot unless something has set
        // the flag again.
        reg.isShowShopEntryInGamePage = false;
    }
    Weak<ChallengeController> self(this);
    auto bind = [this, &self](const Weak<Button>& button, void (ChallengeController::*handler)()) {
        // Buttons missing from the HUD are skipped. The handler holds the controller weakly, so a
        // click after the controller is destroyed does nothing.
        if (Button* b = button.Get())
            b->onClick.AddListener(this, [self, handler] {
                if (ChallengeController* c = self.Get()) (c->*handler)();
            });
    };
    bind(h->restartButton, &ChallengeController::OnRestartClicked);
    bind(h->pauseButton, &ChallengeController::OnPauseClicked);
    bind(h->shopEntryButton, &ChallengeController::OnSpinButtonClick);
}

void ChallengeController::UpdateScore(int points, bool updateStreak) {
    ChallengeHUD* h = hud.Get();
    Text* score = h ? h->scoreText.Get() : nullptr;
    Text* addition = h ? h->scoreAdditionText.Get() : nullptr;
    Text* status = h ? h->scoreStatusText.Get() : nullptr;
    // Without all three texts nothing is animated, and the streak step at the end of the pulse is
    // skipped too.
    if (!score || !addition || !status) return;
    int current = GameRecord::GetCurScore();
    // No score shows as blank, not as "0".
    if (current <= 0) {
        score->text.clear();
        return;
    }
    Transform& scoreT = score->transform();
    Transform& addT = addition->transform();
    Vec3 home = scoreT.position();
    addT.SetPosition(home);
    // Zero scale keeps the addition unseen. The pulse writes "+0" into it when points is 0, and
    // only the fly sequence below ever enlarges it.
    addT.SetLocalScale({0, 0, 1});

    Weak<Text> scoreW(score), additionW(addition);
    Weak<ChallengeController> self(this);
    auto pulse = Sequence::Create();
    pulse->Append(Tweens::Scale(scoreT, 1.4f, 0.1f));
    // The new total appears at the peak of the pulse, 0.1 s in. Both numbers are captured now, so
    // a later hit does not alter what this pulse writes.
    pulse->AppendCallback([scoreW, additionW, current, points] {
        if (Text* s = scoreW.Get()) s->text = std::to_string(current);
        if (Text* a = additionW.Get()) a->text = "+" + std::to_string(points);
    });
    pulse->Append(Tweens::Scale(scoreT, 1, 0.1f));
    // The streak step waits until the score is back at normal size, 0.2 s after the call, and is
    // skipped for a redraw without points.
    pulse->AppendCallback([self, points, updateStreak] {
        if (ChallengeController* c = self.Get(); c && points >= 1 && updateStreak)
            c->StreakStep(points);
    });
    // The tweens work directly on the text's transform, so the sequence is tied to that object's
    // life.
    pulse->SetLink(score->gameObject());
    if (points > 0) {
        auto fly = Sequence::Create();
        // Waits for the pulse to write the "+N" text. The text then rises 1.2 units while growing
        // for 0.2 s, holds for 0.5 s, and is cleared and returned at 0.8 s.
        fly->AppendInterval(0.1f);
        fly->Append(Tweens::MoveY(addT, home.y + 1.2f, 0.2f));
        fly->Join(Tweens::Scale(addT, 1, 0.2f));
        fly->AppendInterval(0.5f);
        fly->AppendCallback([additionW, home] {
            if (Text* a = additionW.Get()) {
                a->text.clear();
                a->transform().SetPosition(home);
            }
        });
        fly->SetLink(addition->gameObject());
    }
}

bool ChallengeController::IsPointInsideNavBar(Vec3 worldPoint) {
    ChallengeHUD* h = hud.Get();
    GameObject* bar = h ? h->gameObject()->FindChild("NavBar") : nullptr;
    if (!bar) return false;
    // A negative height means not measured yet. The bar is measured at the first tap that gets
    // here and the result is kept. A height of 100 canvas units at a scale of 1.5 gives 150
    // pixels.
    if (navBarHeight < 0) {
        auto* rect = bar->GetComponent<RectTransform>();
        Canvas* canvas = Canvas::RootOf(bar);
        // The canvas's own pixels per unit, whichever side its scaler matches.
        float scale = canvas ? canvas->scaleFactor() : 1;
        navBarHeight = rect ? static_cast<int>(rect->rect().height * scale) : 0;
    }
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    // Screen y grows upward, so this compares the distance from the top. On a screen 1920 high
    // with a bar of 150, y = 1800 is 120 from the top and inside; y = 1770 is exactly 150 and
    // outside.
    return static_cast<float>(Screen::height()) - screen.y < static_cast<float>(navBarHeight);
}

// Runs at start and again whenever OnBallSpriteChanged fires, so a skin chosen during the run
// shows at once.
void ChallengeController::OnUpdateBall() {
    if (ChallengeBall* b = ball.Get()) BallManager::Instance().SetupBallEffect(b->gameObject());
}

void ChallengeController::ShowShopSkinAnim() {
    ChallengeHUD* h = hud.Get();
    UiImage* dot = h ? h->shopButtonRedDot.Get() : nullptr;
    if (!dot) return;
    Transform& t = dot->transform();
    dot->gameObject()->SetActive(true);
    // Starts from full size, since an earlier pulse may have been cut off midway.
    t.SetLocalScale({1, 1, t.localScale().z});
    auto pulse = Sequence::Create();
    // Two beats and their pauses make a cycle of 1.8 s, repeated without end until
    // StopShopSkinAnim kills it through shopBtnSeq.
    pulse->AppendInterval(0.8f)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f);
    pulse->SetLoops(-1).SetLink(dot->gameObject());
    shopBtnSeq = pulse;
}

void ChallengeController::StopShopSkinAnim() {
    if (shopBtnSeq) {
        shopBtnSeq->Kill();
        shopBtnSeq.reset();
    }
    // The dot is hidden even when no pulse was running.
    if (ChallengeHUD* h = hud.Get())
        if (UiImage* dot = h->shopButtonRedDot.Get()) dot->gameObject()->SetActive(false);
}

bool ChallengeController::HandleBackEvent() {
    OnPauseClicked();
    // True even while frozen, when the pause request above does nothing.
    return true;
}

void ChallengeController::OnPauseClicked() {
    if (_isFreeze) return;
    DialogUtil::ShowDialogWithContext("PauseDialog",
                                      PauseDialogContext(SceneNavigator::mIsChallenge));
}

void ChallengeController::OnSpinButtonClick() {
    DialogUtil::ShowDialog("InkBottlesShopDialog");
    StopShopSkinAnim();
}

}  // namespace bm
