/*
 * SlideIn takes a pause hold under this tip's pointer, and the hold is released when the slide out
 * ends or the tip is destroyed.
 */
#include "level/story/speech_tip.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/timer.h"

namespace bm {

void SpeechTip::Fields(FieldReader& f) {
    f("panel", panel)("tipText", tipText)("viewRectTransform", viewRectTransform);
}

void SpeechTip::StartAutoDismiss(float seconds) {
    if (coroutine) StopRoutine(coroutine);
    coroutine = Timer::ScheduleRealtime(
        seconds,
        [this] {
            // Cleared before Close, so nothing it reaches tries to stop a wait that has already
            // ended.
            coroutine = 0;
            Close();
        },
        this);
}

void SpeechTip::SlideIn(const TipSlide& how) {
    slide_ = SlideTipIn(panel.Get(), viewRectTransform.Get(), how, gameObject());
    PauseHolds::Hold(this);
}

void SpeechTip::SlideOut(float right, std::function<void()> afterClose) {
    if (closing_) return;
    closing_ = true;
    if (coroutine) StopRoutine(coroutine);
    coroutine = 0;
    // A slide still running is stopped, so that two don't move the bubble at once.
    if (slide_) slide_->Kill();
    slide_ = SlideTipOut(
        panel.Get(), viewRectTransform.Get(), right,
        [this, afterClose = std::move(afterClose)] {
            PauseHolds::Release(this);
            // Moved to a local first, so it can run after Dialog::Close without reading the tip.
            auto callback = std::move(didDissmissAction);
            didDissmissAction = nullptr;
            Dialog::Close();
            if (callback) callback();
            if (afterClose) afterClose();
        },
        gameObject());
}

void SpeechTip::OnDestroy() {
    // Frees the hold of a tip destroyed before its slide out ended.
    PauseHolds::Release(this);
}

}  // namespace bm
