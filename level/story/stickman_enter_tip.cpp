/*
 * Opens the entry tip by template name, hands it the caller's callback and text, and lets the
 * length of the text decide when it closes itself.
 */
#include "level/story/stickman_enter_tip.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/helpers/string_util.h"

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
    // Ten letters give 0.9 s, raised to 3.5 s; 50 letters give 4.5 s. The text takes over from 39
    // letters on (3.51 s).
    return std::max(kMinShown, kSecondsPerCharacter * letters);
}

void StickmanEnterTip::Show() {
    Dialog::Show();
    SlideIn(kIn);
}

void StickmanEnterTip::SetTip(const std::string& tip) {
    if (Text* text = tipText.Get()) text->text = tip;
    // Started even when the text part is gone, so the dismissal doesn't depend on it.
    StartAutoDismiss(ShownSeconds(tip));
}

void StickmanEnterTip::Close() {
    SlideOut(kOutRight);
}

}  // namespace bm
