#pragma once
// The full-screen player of one video, a file or an address: play/pause, a position slider and
// the time, on two bars that a tap on the picture hides and shows. Closes when the video ends.
// A video that cannot be prepared leaves the loading state; close and back still work.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

class Button;
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
class Tween;
class VideoPlayer;

struct VideoPlayerContext : DialogContext {
    std::string VideoURL;

    explicit VideoPlayerContext(std::string videoUrl) : VideoURL(std::move(videoUrl)) {}
};

class VideoPlayerDialog : public TypedDialog<VideoPlayerContext> {
public:
    static constexpr const char* kName = "VideoPlayerDialog";
    static constexpr float ShowAnimDuration = 0.25f;
    static constexpr float SwitchAnimDuration = 0.2f;
    static constexpr float kBarTravel = 260;

    Weak<CanvasGroup> bgCanvasGroup;
    Weak<RectTransform> bgTransform;
    Weak<RectTransform> topTransform;
    Weak<RectTransform> bottomTransform;
    Weak<VideoPlayer> videoPlayer;
    Weak<Slider> slider;
    Weak<Button> playButton;
    Weak<Text> timeText;
    Weak<Button> bigPlayButton;
    Weak<GameObject> loadingObject;
    std::string playSprite;
    std::string pauseSprite;
    float totalTime = 0;
    bool isClosing = false;
    bool barsAreHidden = false;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Start() override;
    void LateUpdate() override;
    void Close() override;
    void OnDestroy() override;

    void OnPlayClicked();
    void OnSliderValueChanged(float value);
    void OnBackgroundClicked();
    void OnCloseClicked() { Close(); }

    void ResumePlaying();
    void PausePlaying();
    void ShowBars() { MoveBars(false, SwitchAnimDuration); }
    void HideBars() { MoveBars(true, SwitchAnimDuration); }

private:
    void OnPrepared(VideoPlayer* player);
    void OnEndReached(VideoPlayer* player);
    void MoveBars(bool hide, float duration);
    void SetPlayFace(const std::string& sprite);
    bool listening_ = false;
};

}  // namespace bm
