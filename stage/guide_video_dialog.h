#pragma once
// The short video a brand-new player sees over the stage at the very first start. It plays
// once and fades out; closing it, or the end of the video, hands over to the first guide step.
// A clip that cannot be played closes the dialog at once, so the player is never held here.

#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class AudioSource;
class CanvasGroup;
class GameObject;
class VideoPlayer;

class GuideVideoDialog : public Dialog {
public:
    static constexpr const char* kName = "GuideVideoDialog";
    static constexpr float kFadeOut = 0.8f;

    Weak<CanvasGroup> bgCanvasGroup;
    Weak<VideoPlayer> videoPlayer;
    Weak<AudioSource> bgAudio;
    Weak<GameObject> pausedMark;  // shown while the player holds the video
    std::string clip;             // the video resource, without its extension
    bool isClosing = false;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Start() override;
    void Close() override;
    void OnDestroy() override;

    void OnPlayClicked();
    void OnCloseClicked() { Close(); }
    void ResumePlaying();
    void PausePlaying();

private:
    void OnPrepared(VideoPlayer* player);
    void OnEndReached(VideoPlayer* player);
    void OnError(VideoPlayer* player, std::string reason);
    void Finish();
    bool listening_ = false;
};

}  // namespace bm
