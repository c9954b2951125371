#include "level/story/stickman_enter_tip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/helpers/string_util.h"
#include "framework/timer.h"
#include "level/story/tip_bubble.h"

namespace bm {
namespace {

constexpr TipSlide kIn{0.2f, 0.4f, 0.5f};
constexpr float kOutRight = 1200;

}  // namespace

StickmanEnterTip* StickmanEnterTip::ShowTip(const std::string& tip,
                                            std::function<void()> callback) {
    auto* dialog = dynamic_cast<StickmanEnterTip*>(DialogUtil::ShowDialog("StickmanEnterTip"));
    if (!dialog) return nullptr;
    dialog->didDissmissAction = std::move(callback);
    dialog->SetTip(tip);
    return dialog;
}

float StickmanEnterTip::ShownSeconds(const std::string& tip) {
    // Counted in letters: the tips come in Cyrillic and CJK too.
    auto letters = static_cast<float>(StringUtil::DecodeUtf8(tip).size());
    return std::max(kMinShown, kSecondsPerCharacter * letters);
}

void StickmanEnterTip::Fields(FieldReader& f) {
    f("panel", panel)("tipText", tipText)("viewRectTransform", viewRectTransform);
}

void StickmanEnterTip::Show() {
    Dialog::Show();
    slide_ = SlideTipIn(panel.Get(), viewRectTransform.Get(), kIn, gameObject());
    // Play stops as soon as the stickman speaks, not once his bubble has arrived.
    PauseHolds::Hold(this);
}

void StickmanEnterTip::SetTip(const std::string& tip) {
    if (Text* text = tipText.Get()) text->text = tip;
    StartAutoDismiss(ShownSeconds(tip));
}

void StickmanEnterTip::StartAutoDismiss(float seconds) {
    if (coroutine) StopRoutine(coroutine);
    coroutine = Timer::ScheduleRealtime(
        seconds,
        [this] {
            coroutine = 0;
            Close();
        },
        this);
}

void StickmanEnterTip::Close() {
    if (closing_) return;
    closing_ = true;
    if (coroutine) StopRoutine(coroutine);
    coroutine = 0;
    if (slide_) slide_->Kill();
    slide_ = SlideTipOut(
        panel.Get(), viewRectTransform.Get(), kOutRight,
        [this] {
            PauseHolds::Release(this);
            auto callback = std::move(didDissmissAction);
            didDissmissAction = nullptr;
            Dialog::Close();
            if (callback) callback();
        },
        gameObject());
}

void StickmanEnterTip::OnDestroy() {
    PauseHolds::Release(this);
}

}  // namespace bm
