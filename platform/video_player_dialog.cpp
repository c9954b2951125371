/*
 * Runs one video from opening to closing. Show slides the panel in, Start hands over the address
 * and locks the controls, and OnPrepared unlocks them and begins playback. From then on LateUpdate
 * copies the player's time to the label and slider, while a slider change made by the user seeks.
 * The end of the video and the close button share one way out, which slides the panel away before
 * the base dialog closes. The animations use unscaled time, so a paused game does not freeze them.
 */
#include "platform/video_player_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/format/composite_format.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"

namespace bm {

void VideoPlayerDialog::Fields(FieldReader& f) {
    f("bgCanvasGroup", bgCanvasGroup)("bgTransform", bgTransform)("topTransform", topTransform);
    f("bottomTransform", bottomTransform)("videoPlayer", videoPlayer)("slider", slider);
    f("playButton", playButton)("timeText", timeText)("bigPlayButton", bigPlayButton);
    f("loadingObject", loadingObject)("playSprite", playSprite)("pauseSprite", pauseSprite);
}

void VideoPlayerDialog::Show() {
    Dialog::Show();
    if (bgCanvasGroup) {
        bgCanvasGroup->alpha = 0;
        Tweens::Fade(*bgCanvasGroup, 1, ShowAnimDuration)->SetUnscaledTime();
    }
    // The panel starts one screen height below its place, so on a screen 1920 high it travels from
    // -1920 to 0.
    if (bgTransform) {
        bgTransform->SetAnchoredPosition(
            {bgTransform->anchoredPosition().x, -static_cast<float>(Screen::height())});
        Tweens::AnchorPosY(*bgTransform, 0, ShowAnimDuration)->SetUnscaledTime();
    }
}

void VideoPlayerDialog::Start() {
    if (bigPlayButton) bigPlayButton->gameObject()->SetActive(false);
    if (playButton) playButton->SetInteractable(false);
    if (slider) slider->SetInteractable(false);
    // No duration, so the bars are out of view at once and the first tap on the picture brings
    // them in.
    MoveBars(true, 0);
    if (!videoPlayer) return;
    // Black until the video is open; then its frames at their own size, scaled when drawn.
    videoPlayer->targetTexture = nullptr;
    if (auto* picture = videoPlayer->gameObject()->GetComponent<RawImage>())
        picture->texture = Texture::Create(1, 1, Color::Black());
    videoPlayer->url = dialogContext ? dialogContext->VideoURL : "";
    // Both listeners are in place before Prepare, so a video that opens quickly is not missed.
    videoPlayer->prepareCompleted.AddListener(this, &VideoPlayerDialog::OnPrepared);
    videoPlayer->loopPointReached.AddListener(this, &VideoPlayerDialog::OnEndReached);
    listening_ = true;
    videoPlayer->Prepare();
}

void VideoPlayerDialog::OnPrepared(VideoPlayer* player) {
    if (auto* picture = player->gameObject()->GetComponent<RawImage>())
        picture->texture = player->targetTexture;
    if (loadingObject) World::Get().Destroy(loadingObject.Get());
    double rate = player->frameRate();
    // Length in seconds: 900 frames at 30 per second give 30. A rate of zero gives 0 instead of a
    // division by zero.
    totalTime = rate > 0 ? static_cast<float>(player->frameCount() / rate) : 0;
    if (slider) {
        slider->maxValue = totalTime;
        slider->SetInteractable(true);
    }
    if (playButton) playButton->SetInteractable(true);
    ResumePlaying();
}

void VideoPlayerDialog::OnEndReached(VideoPlayer*) {
    Close();
}

// The small button shows what the next press will do, hence the pause picture while playing; the
// big button appears only when paused.
void VideoPlayerDialog::ResumePlaying() {
    if (videoPlayer) videoPlayer->Play();
    SetPlayFace(pauseSprite);
    if (bigPlayButton) bigPlayButton->gameObject()->SetActive(false);
}

void VideoPlayerDialog::PausePlaying() {
    if (videoPlayer) videoPlayer->Pause();
    SetPlayFace(playSprite);
    if (bigPlayButton) bigPlayButton->gameObject()->SetActive(true);
}

void VideoPlayerDialog::SetPlayFace(const std::string& sprite) {
    if (!playButton) return;
    if (auto* image = playButton->gameObject()->GetComponent<UiImage>()) image->sprite = sprite;
}

void VideoPlayerDialog::OnPlayClicked() {
    if (videoPlayer && videoPlayer->isPlaying())
        PausePlaying();
    else
        ResumePlaying();
}

// A slider moved before the video is open is ignored.
void VideoPlayerDialog::OnSliderValueChanged(float value) {
    if (videoPlayer && videoPlayer->isPrepared()) videoPlayer->SetTime(value);
}

void VideoPlayerDialog::LateUpdate() {
    if (!videoPlayer || !videoPlayer->isPlaying()) return;
    // Whole seconds, cut and not rounded: 75.9 of 200 seconds reads "01:15 / 03:20".
    auto position = static_cast<int>(videoPlayer->time());
    auto length = static_cast<int>(totalTime);
    if (timeText)
        timeText->text = Format("{0:D2}:{1:D2} / {2:D2}:{3:D2}", position / 60, position % 60,
                                length / 60, length % 60);
    // Without notice: the position the video reports is no request to seek.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(videoPlayer->time()));
}

void VideoPlayerDialog::OnBackgroundClicked() {
    MoveBars(!barsAreHidden, SwitchAnimDuration);
}

void VideoPlayerDialog::MoveBars(bool hide, float duration) {
    barsAreHidden = hide;
    RectTransform* bars[] = {topTransform.Get(), bottomTransform.Get()};
    // Zero is the shown place of both bars. Hidden, the top one sits 260 higher and the bottom one
    // 260 lower.
    float targets[] = {hide ? kBarTravel : 0, hide ? -kBarTravel : 0};
    for (int k = 0; k < 2; ++k) {
        if (!bars[k]) continue;
        // A quick second tap would otherwise leave two animations pulling the same bar to
        // different places.
        Tweens::Kill(bars[k]);
        if (duration <= 0)
            bars[k]->SetAnchoredPosition({bars[k]->anchoredPosition().x, targets[k]});
        else
            Tweens::AnchorPosY(*bars[k], targets[k], duration)->SetUnscaledTime();
    }
}

void VideoPlayerDialog::Close() {
    // The video may end while the panel is already sliding out; the second request is dropped.
    if (isClosing) return;
    isClosing = true;
    if (bgCanvasGroup) Tweens::Fade(*bgCanvasGroup, 0, ShowAnimDuration)->SetUnscaledTime();
    // Without a panel there is no animation whose end could close the dialog, so it closes now.
    if (!bgTransform) {
        Dialog::Close();
        return;
    }
    Tweens::Kill(bgTransform.Get());
    Tweens::AnchorPosY(*bgTransform, -static_cast<float>(Screen::height()), ShowAnimDuration)
        ->SetUnscaledTime()
        .OnComplete([self = Weak<VideoPlayerDialog>(this)] {
            if (self) self->Dialog::Close();
        });
}

void VideoPlayerDialog::OnDestroy() {
    // The player keeps pointers to this dialog, so they are taken back, but only if Start got as
    // far as adding them.
    if (!listening_ || !videoPlayer) return;
    videoPlayer->prepareCompleted.RemoveListener(this, &VideoPlayerDialog::OnPrepared);
    videoPlayer->loopPointReached.RemoveListener(this, &VideoPlayerDialog::OnEndReached);
}

}  // namespace bm
