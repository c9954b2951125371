#pragma once
// The tip after a won stickman level that introduces the next one: a stickman with a speech
// bubble whose text types itself out over a dimmed screen that stops play; only its close
// button, which grows in once the text is complete and then pulses, lets play go on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/story/speech_tip.h"

namespace bm {

class Button;

class StickmanTip : public SpeechTip {
public:
    static constexpr float DefaultAutoDismissDuration = 3.0f;

    Weak<UiImage> stickmanImage;
    std::vector<std::string> icons;  // one of them, at random, is the stickman shown
    Weak<UiImage> tipImage;
    Weak<Button> closeBtn;

    // Null when the template is missing.
    static StickmanTip* ShowTip(const std::string& tip, std::function<void()> callback = {});

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    // The text types itself out with the TextUpdateAnim beside it.
    void SetTip(const std::string& tip);
    void OnCloseClicked();

private:
    void OnTextTyped();
    void PlayButtonAnim();

    std::shared_ptr<Sequence> buttonSequence;
};

}  // namespace bm
