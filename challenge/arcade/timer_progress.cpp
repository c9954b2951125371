/*
 * Counts a target's time down on a FrameTimer and shows it as a bar, a warning pulse and a
 * time-out text. Awake subscribes to the clock; a tick then lowers the time, redraws the bar and
 * passes the remaining seconds to OnTimeChanged. Init leaves the clock stopped, so Play has to
 * follow.
 */
#include "challenge/arcade/timer_progress.h"

#include <algorithm>

#include "challenge/arcade/frame_timer.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr Color kWarning{0.89f, 0.30f, 0.30f, 1};

}  // namespace

void TimerProgress::Fields(FieldReader& f) {
    f("frameTimer", frameTimer)("scrollerBar", scrollerBar)("fillImage", fillImage);
    f("timeoutText", timeoutText);
}

void TimerProgress::Awake() {
    if (FrameTimer* timer = frameTimer.Get()) {
        timer->onTimeUpdated.AddListener(this, &TimerProgress::OnTick);
        timer->onFrameUpdated.AddListener(this, &TimerProgress::OnStep);
    }
}

void TimerProgress::OnDestroy() {
    if (FrameTimer* timer = frameTimer.Get()) {
        timer->onTimeUpdated.RemoveListener(this, &TimerProgress::OnTick);
        timer->onFrameUpdated.RemoveListener(this, &TimerProgress::OnStep);
    }
    // The pulse loops without end, so it is killed here instead of being left to finish.
    if (tweener) tweener->Kill();
    tweener.reset();
}

void TimerProgress::Init(float total, float current, float fadeTime) {
    Stop();
    totalTime = total;
    currentTime = current;
    startFadeTime = fadeTime;
    UpdateNow();
}

void TimerProgress::UpdateNow() {
    UpdateProgress();
    // UpdateProgress switches the clock off at 0, so a bar given new time after a timeout needs it
    // alive again.
    if (FrameTimer* timer = frameTimer.Get()) timer->SetAliveTo(true);
}

void TimerProgress::OnTick(float deltaTime, float) {
    currentTime -= deltaTime;
    // The update clamps the time before listeners hear it: with 0.02 s left, a 0.05 s tick reports
    // 0, not -0.03.
    UpdateProgress();
    OnTimeChanged.Invoke(currentTime);
}

void TimerProgress::OnStep(float) {
    OnFrameChanged.Invoke();
}

void TimerProgress::UpdateProgress() {
    if (currentTime <= 0) {
        currentTime = 0;
        // Once switched off, the clock sends no more ticks, so 0 is reported once per countdown.
        if (FrameTimer* timer = frameTimer.Get()) timer->SetAliveTo(false);
    }
    if (Text* text = timeoutText.Get()) text->gameObject()->SetActive(currentTime == 0);
    // With 6 of 10 seconds left the fill is 0.6. A time above the total leaves the bar as it was.
    if (totalTime >= currentTime)
        if (UiImage* bar = scrollerBar.Get()) bar->SetFillAmount(currentTime / totalTime);
    if (currentTime <= startFadeTime)
        WarningOn();
    else
        WarningOff();
}

void TimerProgress::WarningOn() {
    Transform& t = transform();
    auto reset = [this, &t] {
        t.SetLocalScale({1, 1, t.localScale().z});
        if (UiImage* fill = fillImage.Get()) fill->color = kWarning;
    };
    if (!tweener) {
        reset();
        auto back = Tweens::Scale(t, 1, 0.15f);
        // The engine's nearest to an in-out sine.
        back->SetEase(Ease::InOutQuad);
        tweener = Sequence::Create();
        tweener->Append(Tweens::Scale(t, 1.15f, 0.2f)).Append(back).AppendInterval(0.1f);
        tweener->SetLoops(-1).SetLink(gameObject());
        return;
    }
    if (!tweener->IsPlaying()) {
        reset();
        tweener->Play();
    }
}

void TimerProgress::WarningOff() {
    if (!tweener || !tweener->IsPlaying()) return;
    // Pausing keeps the sequence for the next warning but can stop it in mid-pulse, hence the
    // return to scale 1.
    tweener->Pause();
    transform().SetLocalScale({1, 1, transform().localScale().z});
    if (UiImage* fill = fillImage.Get()) fill->color = Color::White();
}

bool TimerProgress::IsWarning() const {
    return tweener && tweener->IsPlaying();
}

void TimerProgress::AppendTime(float seconds) {
    // This form also turns away NaN, which a test for seconds <= 0 would let through.
    if (!(seconds > 0)) return;
    currentTime = std::min(totalTime, currentTime + seconds);
    UpdateNow();
}

// Clears the clock's pause and partial step, but the remaining time stays as Init or the last tick
// left it.
void TimerProgress::Play() {
    if (FrameTimer* timer = frameTimer.Get()) timer->Play();
}

void TimerProgress::Pause() {
    if (FrameTimer* timer = frameTimer.Get()) timer->Pause();
}

void TimerProgress::Resume() {
    if (FrameTimer* timer = frameTimer.Get()) timer->Resume();
}

void TimerProgress::Stop() {
    if (FrameTimer* timer = frameTimer.Get()) timer->Stop();
}

bool TimerProgress::IsRunning() const {
    FrameTimer* timer = frameTimer.Get();
    return timer && timer->IsRunning();
}

bool TimerProgress::IsPaused() const {
    FrameTimer* timer = frameTimer.Get();
    return timer && timer->IsPaused();
}

}  // namespace bm
