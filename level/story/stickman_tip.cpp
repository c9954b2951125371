/*
 * Runs a chain of steps, each started by the end of the one before: the bubble slides in, the text
 * types, the close button grows, the button pulses. The links are callbacks on slide_, the
 * TextUpdateAnim and the growing sequence. The button sequences run on unscaled time, as play
 * stands still. buttonSequence holds whichever of the two button animations came last, so Close
 * and OnDestroy have one thing to kill.
 */
#include "level/story/stickman_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/text_update_anim.h"
#include "framework/sound/sound_helper.h"

namespace bm {
namespace {

constexpr TipSlide kIn{0, 0.2f, 0.4f};
constexpr float kOutRight = 1400;
constexpr float kButtonWait = 0.5f;
constexpr float kButtonGrow = 0.4f;

}  // namespace

StickmanTip* StickmanTip::ShowTip(const std::string& tip, std::function<void()> callback) {
    auto* dialog = dynamic_cast<StickmanTip*>(DialogUtil::ShowDialog("StickmanTip"));
    if (!dialog) return nullptr;
    dialog->didDissmissAction = std::move(callback);
    dialog->SetTip(tip);
    return dialog;
}

void StickmanTip::Fields(FieldReader& f) {
    SpeechTip::Fields(f);
    f("stickmanImage", stickmanImage)("icons", icons)("tipImage", tipImage)("closeBtn", closeBtn);
}

void StickmanTip::Show() {
    Dialog::Show();
    if (Button* button = closeBtn.Get()) {
        button->onClick.AddListener(this, &StickmanTip::OnCloseClicked);
        // Zero size keeps the button out of sight until OnTextTyped grows it.
        button->transform().SetLocalScale({0, 0, 1});
    }
    // An empty list leaves the picture as it is.
    if (UiImage* image = stickmanImage.Get(); image && !icons.empty())
        image->sprite =
            icons[static_cast<size_t>(Random::Range(0, static_cast<int>(icons.size())))];
    SlideIn(kIn);
    // Appended to the slide, so typing waits until the bubble is in place. Without a text or a
    // TextUpdateAnim the button step runs directly; otherwise the tip would never get a visible
    // button to close it.
    slide_->AppendCallback([this] {
        Text* text = tipText.Get();
        auto* typing = text ? text->gameObject()->GetComponent<TextUpdateAnim>() : nullptr;
        if (typing)
            typing->StartEffect([this] { OnTextTyped(); });
        else
            OnTextTyped();
    });
}

void StickmanTip::SetTip(const std::string& tip) {
    if (Text* text = tipText.Get()) text->text = tip;
}

void StickmanTip::OnTextTyped() {
    Button* button = closeBtn.Get();
    // Typing may end while the tip is already leaving; the button then stays as it is.
    if (!button || closing()) return;
    auto grow = Tweens::Scale(button->transform(), 1, kButtonGrow);
    grow->SetEase(Ease::OutBack);
    auto appear = Sequence::Create();
    appear->AppendInterval(kButtonWait).Append(grow).AppendCallback([this] { PlayButtonAnim(); });
    appear->SetUnscaledTime().SetLink(button->gameObject());
    buttonSequence = appear;
}

void StickmanTip::PlayButtonAnim() {
    Button* button = closeBtn.Get();
    if (!button) return;
    Transform& t = button->transform();
    auto pulse = Sequence::Create();
    // One round lasts 2 s: 1 s of rest, then two beats of 0.4 s with 0.1 s after each.
    pulse->AppendInterval(1)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f);
    pulse->SetLoops(-1).SetUnscaledTime().SetLink(button->gameObject());
    buttonSequence = pulse;
}

void StickmanTip::OnCloseClicked() {
    SoundHelper::Button();
    Close();
}

void StickmanTip::Close() {
    SlideOut(kOutRight, [this] {
        if (buttonSequence) buttonSequence->Kill();
        buttonSequence.reset();
    });
}

void StickmanTip::OnDestroy() {
    if (buttonSequence) buttonSequence->Kill();
    SpeechTip::OnDestroy();
}

}  // namespace bm
