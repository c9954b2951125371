// The full-screen video player opened by PlayVideo: loading, playing, bars, seeking and closing.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/testing/test_video.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "platform/platform_utils.h"
#include "platform/video_player_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// A source that opens only when the test lets it, and remembers seeks.
class GatedDecoder : public VideoDecoder {
public:
    // Keeps only a pointer to the test's vector, so that vector must outlive every Seek on this
    // decoder.
    GatedDecoder(std::shared_future<void> gate, std::vector<double>* seeks)
        : gate_(std::move(gate)), seeks_(seeks) {}
    // Blocks its caller until the test fulfils the promise. The test keeps stepping frames
    // meanwhile, so this has to run off the stepping thread or the test would hang. A promise
    // destroyed unfulfilled also ends the wait, so an early ASSERT leaves no thread stuck here.
    bool Open(const std::string&) override {
        gate_.wait();
        return true;
    }
    Info info() const override { return {16, 16, 10, 100}; }
    bool ShowFrameAt(double, Texture&) override { return false; }
    void Seek(double seconds) override { seeks_->push_back(seconds); }

private:
    std::shared_future<void> gate_;
    std::vector<double>* seeks_;
};

class VideoPlayerDialogTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        StartGame();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }
    // The factory is set through a static call and outlasts a test. Clearing it keeps a gated
    // decoder, whose lambda refers to a local vector, out of the next test.
    void TearDown() override {
        VideoPlayer::SetDecoderFactory({});
        GameScenesFixture::TearDown();
    }
    std::string Video(float seconds, int fps = 5) {
        auto file = TempDir() / ("video_" + std::to_string(seconds) + ".mp4");
        // The added half rounds to the nearest frame, so a float product just under a whole number
        // loses none: 75.4 s at 5 fps gives 377 frames, which play for exactly 75.4 s.
        int frames = static_cast<int>(seconds * static_cast<float>(fps) + 0.5f);
        // Both alternating colours have full green, so a pixel with almost no green can't come
        // from the video.
        EXPECT_TRUE(WriteTestVideo(file, 16, 16, fps, frames, [](int f) {
            return f % 2 ? Color{1, 1, 0, 1} : Color{0, 1, 1, 1};
        }));
        return file.string();
    }
    static VideoPlayerDialog* Player() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<VideoPlayerDialog*>(d)) return p;
        return nullptr;
    }
    // Opens the dialog and steps until the video is prepared (or the wait runs out).
    VideoPlayerDialog* Open(const std::string& url, bool waitForVideo = true) {
        PlatformUtils::PlayVideo(url);
        VideoPlayerDialog* dialog = Player();
        // Preparation takes real time, not just game steps, hence the sleep in each round. The 400
        // rounds bound the wait at a little over two seconds, and the caller must check
        // loadingObject to learn whether it succeeded.
        for (int i = 0; waitForVideo && dialog && i < 400 && dialog->loadingObject; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return dialog;
    }
    static float Y(const Weak<RectTransform>& r) { return r->anchoredPosition().y; }
    static std::string Face(VideoPlayerDialog* d) {
        return d->playButton->gameObject()->GetComponent<UiImage>()->sprite;
    }
};

TEST_F(VideoPlayerDialogTest, SlidesInLoadsThenPlaysWithTheLengthShown) {
    Screen::Set(1080, 1920, 420);
    PlatformUtils::PlayVideo(Video(75.4f));
    // A weak handle, because the dialog is destroyed when it closes and the handle then tests
    // false.
    Weak<VideoPlayerDialog> dialog(Player());
    ASSERT_TRUE(dialog);
    // Checked before any step: the dialog starts transparent and one screen height (1920) below
    // its place.
    EXPECT_EQ(dialog->bgCanvasGroup->alpha, 0);
    EXPECT_EQ(Y(dialog->bgTransform), -1920);
    Step();
    // Loading: controls off, bars hidden at once, no big play button.
    EXPECT_FALSE(dialog->bigPlayButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->playButton->interactable);
    EXPECT_FALSE(dialog->slider->interactable);
    EXPECT_TRUE(dialog->barsAreHidden);
    EXPECT_EQ(Y(dialog->topTransform), 260);
    EXPECT_EQ(Y(dialog->bottomTransform), -260);
    auto* picture = dialog->videoPlayer->gameObject()->GetComponent<RawImage>();
    ASSERT_TRUE(picture->texture);  // black while loading
    EXPECT_LT(picture->texture->GetPixel(0, 0).g, 0.1f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(dialog->bgCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(Y(dialog->bgTransform), 0);

    // The same wait as in Open, written out here because the loading state had to be checked
    // before it.
    for (int i = 0; i < 400 && dialog->loadingObject; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(dialog->loadingObject);  // destroyed once prepared
    // Then the video at its own size (16 x 16), stretched over the screen when drawn.
    EXPECT_EQ(picture->texture, dialog->videoPlayer->targetTexture);
    EXPECT_EQ(picture->texture->width(), 16);
    EXPECT_EQ(picture->texture->height(), 16);
    EXPECT_NEAR(dialog->totalTime, 75.4f, 1e-4);
    EXPECT_NEAR(dialog->slider->maxValue, 75.4f, 1e-4);
    EXPECT_TRUE(dialog->slider->interactable);
    EXPECT_TRUE(dialog->playButton->interactable);
    Step();
    // 75.4 s is 1 min 15.4 s; the fraction isn't shown.
    EXPECT_EQ(dialog->timeText->text, "00:00 / 01:15");
    EXPECT_EQ(Face(dialog.Get()), dialog->pauseSprite);
    StepSeconds(1.1f);
    EXPECT_EQ(dialog->timeText->text, "00:01 / 01:15");
    EXPECT_NEAR(dialog->slider->value(), dialog->videoPlayer->time(), 1e-4);
}

TEST_F(VideoPlayerDialogTest, PlayPauseAndSliderSeek) {
    Weak<VideoPlayerDialog> dialog(Open(Video(10)));
    ASSERT_TRUE(dialog && !dialog->loadingObject);
    Step();
    dialog->OnPlayClicked();
    EXPECT_FALSE(dialog->videoPlayer->isPlaying());
    EXPECT_TRUE(dialog->bigPlayButton->gameObject()->activeSelf());
    EXPECT_EQ(Face(dialog.Get()), dialog->playSprite);
    // Paused time must not move at all, so the later comparison is exact.
    double at = dialog->videoPlayer->time();
    StepSeconds(0.5f);
    EXPECT_EQ(dialog->videoPlayer->time(), at);

    // Setting the value reaches the video through the slider's change handler, and works while
    // paused.
    dialog->slider->SetValue(6.5f);  // a drag of the slider
    EXPECT_NEAR(dialog->videoPlayer->time(), 6.5, 1e-6);
    dialog->OnPlayClicked();
    EXPECT_TRUE(dialog->videoPlayer->isPlaying());
    EXPECT_FALSE(dialog->bigPlayButton->gameObject()->activeSelf());
    StepSeconds(0.5f);
    // 6.5 s from the seek plus 0.5 s of play makes 7 s.
    EXPECT_EQ(dialog->timeText->text, "00:07 / 00:10");
}

TEST_F(VideoPlayerDialogTest, TapOnThePictureShowsAndHidesTheBars) {
    Weak<VideoPlayerDialog> dialog(Open(Video(10)));
    ASSERT_TRUE(dialog && !dialog->loadingObject);
    // Lets the slide-in finish before the tap.
    StepSeconds(0.3f);
    TapPixel(540, 960);
    // The flag flips with the tap, while the bars still have their way to go: 260 is hidden and 0
    // is shown, with the bottom bar mirrored at -260.
    EXPECT_FALSE(dialog->barsAreHidden);
    // Stops partway to prove the bars slide instead of jumping; 0.25 s in all brings them home.
    StepSeconds(0.1f);
    EXPECT_GT(Y(dialog->topTransform), 0);
    EXPECT_LT(Y(dialog->topTransform), 260);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Y(dialog->topTransform), 0);
    EXPECT_FLOAT_EQ(Y(dialog->bottomTransform), 0);
    TapPixel(540, 960);
    StepSeconds(0.25f);
    EXPECT_TRUE(dialog->barsAreHidden);
    EXPECT_FLOAT_EQ(Y(dialog->topTransform), 260);
    EXPECT_FLOAT_EQ(Y(dialog->bottomTransform), -260);
}

TEST_F(VideoPlayerDialogTest, EndOfTheVideoClosesTheDialog) {
    Weak<VideoPlayerDialog> dialog(Open(Video(1)));
    ASSERT_TRUE(dialog && !dialog->loadingObject);
    StepSeconds(0.8f);
    EXPECT_TRUE(dialog);
    EXPECT_FALSE(dialog->isClosing);
    // 1.4 s in total: the 1 s video runs out and about 0.4 s remains for the closing slide.
    StepSeconds(0.6f);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(Player());
}

TEST_F(VideoPlayerDialogTest, SecondCloseDuringTheClosingIsIgnored) {
    Weak<VideoPlayerDialog> dialog(Open(Video(10)));
    ASSERT_TRUE(dialog);
    StepSeconds(0.3f);
    dialog->OnCloseClicked();
    StepSeconds(0.15f);
    dialog->OnCloseClicked();  // a restarted slide would still be running at 0.25 s
    EXPECT_LT(dialog->bgCanvasGroup->alpha, 1);
    // 0.27 s after the first close but only 0.12 s after the second, so the dialog is gone only if
    // the first slide ran on undisturbed.
    StepSeconds(0.12f);
    EXPECT_FALSE(dialog);
}

TEST_F(VideoPlayerDialogTest, UnplayableVideoStaysLoadingAndBackStillCloses) {
    // No wait for preparation here: the file doesn't exist, so loadingObject would never go away.
    // The loop below watches the log instead.
    Weak<VideoPlayerDialog> dialog(Open((TempDir() / "gone.mp4").string(), false));
    ASSERT_TRUE(dialog);
    for (int i = 0; i < 400 && !Logged("video: cannot play"); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    StepSeconds(0.5f);
    EXPECT_TRUE(dialog->loadingObject);
    EXPECT_FALSE(dialog->playButton->interactable);
    EXPECT_FALSE(dialog->slider->interactable);
    EXPECT_TRUE(Logged("video: cannot play"));
    // Calls the handler directly, past the disabled slider, to show that an unprepared video
    // ignores it.
    dialog->OnSliderValueChanged(3);
    EXPECT_EQ(dialog->videoPlayer->time(), 0);
    EXPECT_TRUE(Dialog::TryCloseDialog());
    StepSeconds(0.3f);
    EXPECT_FALSE(dialog);
}

TEST_F(VideoPlayerDialogTest, SliderBeforePreparationDoesNotSeek) {
    std::promise<void> open;
    std::vector<double> seeks;
    std::shared_future<void> gate = open.get_future().share();
    // Must be in place before the dialog opens, as the player gets its decoder from here.
    VideoPlayer::SetDecoderFactory(
        [gate, &seeks] { return std::make_unique<GatedDecoder>(gate, &seeks); });
    Weak<VideoPlayerDialog> dialog(Open("https://videos.example/clip.mp4", false));
    ASSERT_TRUE(dialog);
    // The dialog runs with the gate still shut, so the slider call below meets an unprepared
    // video.
    StepSeconds(0.2f);
    dialog->OnSliderValueChanged(4);
    EXPECT_TRUE(seeks.empty());
    open.set_value();
    for (int i = 0; i < 400 && dialog->loadingObject; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(dialog->loadingObject);
    EXPECT_FLOAT_EQ(dialog->totalTime, 10);
    EXPECT_EQ(dialog->videoPlayer->url, "https://videos.example/clip.mp4");
    dialog->OnSliderValueChanged(4);
    // Exactly one seek also proves that giving the slider its range during preparation caused
    // none.
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_DOUBLE_EQ(seeks[0], 4);
}

}  // namespace
}  // namespace bm
