/*
 * Plays one clip in a dialog and then dispatches STAGE_GUIDE_1_FINISHED. Start prepares the clip
 * and OnPrepared shows and plays it. The end of the video, an error, a missing clip and the close
 * button all lead to Close, which fades the dialog and calls Finish. isClosing lets only the first
 * of them through, so the event is not sent twice.
 */
#include "stage/guide_video_dialog.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void GuideVideoDialog::Fields(FieldReader& f) {
    f("bgCanvasGroup", bgCanvasGroup)("videoPlayer", videoPlayer)("bgAudio", bgAudio);
    f("clip", clip)("pausedMark", pausedMark);
}

void GuideVideoDialog::Show() {
    Dialog::Show();
}

void GuideVideoDialog::Start() {
    if (pausedMark) pausedMark->SetActive(false);
    if (!videoPlayer) {
        Log::Warning("guide video: the dialog has no video player; going on without the video");
        Close();
        return;
    }
    // Black until the video is open; then its frames at their own size, scaled when drawn.
    videoPlayer->targetTexture = nullptr;
    if (auto* picture = videoPlayer->gameObject()->GetComponent<RawImage>())
        picture->texture = Texture::Create(1, 1, Color::Black());
    // Attached before Prepare, so that a clip that opens or fails quickly is still heard.
    videoPlayer->prepareCompleted.AddListener(this, &GuideVideoDialog::OnPrepared);
    videoPlayer->loopPointReached.AddListener(this, &GuideVideoDialog::OnEndReached);
    videoPlayer->errorReceived.AddListener(this, &GuideVideoDialog::OnError);
    listening_ = true;
    auto file = Resources::Locate(clip, {".mp4", ".webm", ".mkv"});
    if (!file) {
        Log::Warning("guide video: no clip " + clip + "; going on without the video");
        Close();
        return;
    }
    videoPlayer->url = file->string();
    videoPlayer->Prepare();
}

void GuideVideoDialog::OnPrepared(VideoPlayer* player) {
    // Start cleared targetTexture, so this relies on the player having set its own by the time it
    // reports the clip as prepared.
    if (auto* picture = player->gameObject()->GetComponent<RawImage>())
        picture->texture = player->targetTexture;
    ResumePlaying();
}

void GuideVideoDialog::OnEndReached(VideoPlayer*) {
    Close();
}

void GuideVideoDialog::OnError(VideoPlayer*, std::string reason) {
    Log::Warning("guide video: cannot play " + clip + " (" + reason +
                 "); going on without the video");
    Close();
}

void GuideVideoDialog::ResumePlaying() {
    if (videoPlayer) videoPlayer->Play();
    if (bgAudio) bgAudio->Play();
    if (pausedMark) pausedMark->SetActive(false);
}

void GuideVideoDialog::PausePlaying() {
    if (videoPlayer) videoPlayer->Pause();
    if (pausedMark) pausedMark->SetActive(true);
}

void GuideVideoDialog::OnPlayClicked() {
    if (videoPlayer && videoPlayer->isPlaying())
        PausePlaying();
    else
        ResumePlaying();
}

void GuideVideoDialog::Close() {
    if (isClosing) return;
    isClosing = true;
    // With nothing to fade the dialog finishes at once, so a template without the group still
    // hands over.
    if (!bgCanvasGroup) {
        Finish();
        return;
    }
    // Unscaled time lets the fade run while game time is stopped. The link ends the tween with the
    // dialog's object, and the weak pointer covers a dialog that goes first.
    Tweens::Fade(*bgCanvasGroup, 0, kFadeOut)
        ->SetUnscaledTime()
        .SetLink(gameObject())
        .OnComplete([self = Weak<GuideVideoDialog>(this)] {
            if (self) self->Finish();
        });
}

void GuideVideoDialog::Finish() {
    // The base class is named on purpose: this class's own Close would return at isClosing. The
    // dialog is closed before the event goes out, so what the event starts does not find it still
    // open.
    Dialog::Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_GUIDE_1_FINISHED);
}

void GuideVideoDialog::OnDestroy() {
    // If the player is already gone, its listener lists went with it.
    if (!listening_ || !videoPlayer) return;
    listening_ = false;
    videoPlayer->prepareCompleted.RemoveListener(this, &GuideVideoDialog::OnPrepared);
    videoPlayer->loopPointReached.RemoveListener(this, &GuideVideoDialog::OnEndReached);
    videoPlayer->errorReceived.RemoveListener(this, &GuideVideoDialog::OnError);
}

}  // namespace bm
