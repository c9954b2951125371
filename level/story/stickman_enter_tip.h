#pragma once
// What a stickman says when his level is entered: a speech bubble over a dimmed screen that
// stops play, long enough to be read (3.5 s at least, on real time), then goes by itself.

#include <functional>
#include <string>

#include "level/story/speech_tip.h"

namespace bm {

class StickmanEnterTip : public SpeechTip {
public:
    static constexpr float kMinShown = 3.5f;
    static constexpr float kSecondsPerCharacter = 0.09f;

    // Null when the template is missing.
    static StickmanEnterTip* ShowTip(const std::string& tip, std::function<void()> callback = {});
    // How long a tip of that text stays.
    static float ShownSeconds(const std::string& tip);

    void PlayShowSound() override {}
    void Show() override;
    void Close() override;

    void SetTip(const std::string& tip);
};

}  // namespace bm
