#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/test_video.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"

namespace bm {
namespace {

class VideoPlayerTest : public EngineFixture {
protected:
    // Two seconds at 10 frames a second: red for the first second, blue for the second.
    std::string RedThenBlue() {
        auto file = TempDir() / "red_blue.mp4";
        EXPECT_TRUE(WriteTestVideo(file, 32, 32, 10, 20, [](int frame) {
            return frame < 10 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
        }));
        return file.string();
    }
    long WrongPixelsOfAStretchedStripesVideo(int shrink);
    VideoPlayer* MakePlayer(const std::string& url) {
        VideoPlayer* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->url = url;
        player->prepareCompleted.AddListener(this, &VideoPlayerTest::OnPrepared);
        player->loopPointReached.AddListener(this, &VideoPlayerTest::OnEnd);
        player->errorReceived.AddListener(this, &VideoPlayerTest::OnError);
        return player;
    }
    // Frames until the worker has opened the source (or given up).
    void WaitForPreparation() {
        for (int i = 0; i < 400 && prepared == 0 && errors.empty(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static bool Reddish(const Texture& t) {
        Color c = t.GetPixel(t.width() / 2, t.height() / 2);
        return c.r > 0.7f && c.b < 0.3f;
    }
    static bool Bluish(const Texture& t) {
        Color c = t.GetPixel(t.width() / 2, t.height() / 2);
        return c.b > 0.7f && c.r < 0.3f;
    }

    void OnPrepared(VideoPlayer*) { ++prepared; }
    void OnEnd(VideoPlayer*) { ++ends; }
    void OnError(VideoPlayer*, std::string reason) { errors.push_back(std::move(reason)); }

    int prepared = 0;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesPlaysIntoTheTextureAndStopsAtTheEnd) {
    VideoPlayer* player = MakePlayer(RedThenBlue());
    player->targetTexture = Texture::Create(64, 48);
    player->Prepare();
    EXPECT_EQ(prepared, 0);  // never inside the call that asked
    WaitForPreparation();
    ASSERT_EQ(prepared, 1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 20);
    EXPECT_DOUBLE_EQ(player->frameRate(), 10);
    EXPECT_DOUBLE_EQ(player->length(), 2);
    EXPECT_EQ(player->targetTexture->width(), 64);  // frames are scaled into the target's size
    EXPECT_TRUE(Reddish(*player->targetTexture));

    player->Play();
    StepSeconds(1.3f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 1.3, 0.05);
    EXPECT_TRUE(Bluish(*player->targetTexture));
    EXPECT_EQ(ends, 0);

    StepSeconds(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2);
}

TEST_F(VideoPlayerTest, LoopsPausesAndSeeks) {
    VideoPlayer* player = MakePlayer(RedThenBlue());
    player->isLooping = true;
    player->Play();  // before preparation: prepares, then plays
    WaitForPreparation();
    ASSERT_EQ(prepared, 1);
    EXPECT_EQ(player->targetTexture->width(), 32);  // the video's own size without a target

    StepSeconds(2.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->time(), 1.0);
    EXPECT_TRUE(Reddish(*player->targetTexture));

    player->Pause();
    double at = player->time();
    StepSeconds(0.5f);
    EXPECT_DOUBLE_EQ(player->time(), at);

    player->SetTime(1.5);
    EXPECT_TRUE(Bluish(*player->targetTexture));
    player->SetTime(0.2);
    EXPECT_TRUE(Reddish(*player->targetTexture));
    player->SetTime(99);
    EXPECT_DOUBLE_EQ(player->time(), 2);
}

// A screen-sized video of fine stripes: red by columns, green by rows, two pixels each.
class StripesDecoder : public VideoDecoder {
public:
    bool Open(const std::string&) override { return true; }
    Info info() const override { return {Screen::width(), Screen::height(), 30, 30}; }
    bool ShowFrameAt(double, Texture& target) override {
        if (shown_) return false;
        shown_ = true;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) target.SetPixel(x, y, Stripe(x, y));
        return true;
    }
    void Seek(double) override {}
    static Color Stripe(int x, int y) {
        return {(x / 2) % 2 ? 1.f : 0.f, (y / 2) % 2 ? 1.f : 0.f, 0.25f, 1};
    }

private:
    bool shown_ = false;
};

// Pixels of a full-screen capture unlike the video's, its picture decoded at 1/shrink of the
// screen's size and stretched over it.
long VideoPlayerTest::WrongPixelsOfAStretchedStripesVideo(int shrink) {
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<StripesDecoder>(); });
    if (!EnableRendering()) return -1;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // On a camera-bound canvas, stretched over the screen, as the video dialogs show it.
    GameObject* canvas = testing::MakeCanvas("Canvas", 90);
    canvas->GetComponent<Canvas>()->SetWorldCamera(Camera::main());
    GameObject* screen = testing::MakeRect(canvas, "Video", {0, 0}, {0, 0});
    auto* rect = screen->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto* picture = screen->AddComponent<RawImage>();
    VideoPlayer* player = MakePlayer("stripes");
    player->targetTexture = Texture::Create(Screen::width() / shrink, Screen::height() / shrink);
    picture->texture = player->targetTexture;
    player->Play();
    WaitForPreparation();
    if (prepared != 1) return -1;
    Step();
    auto frame = Capture();
    VideoPlayer::SetDecoderFactory({});
    if (!frame) return -1;
    long wrong = 0;
    for (int y = 0; y < Screen::height(); ++y)
        for (int x = 0; x < Screen::width(); ++x) {
            Color want = player->targetTexture->GetPixel(x / shrink, y / shrink),
                  got = frame->Pixel(x, y);
            if (std::abs(want.r - got.r) > 0.25f || std::abs(want.g - got.g) > 0.25f) ++wrong;
        }
    return wrong;
}

// Pixel by pixel: the two triangles of the picture meet along its diagonal without a seam and
// without one half shifted against the other.
TEST_F(VideoPlayerTest, AFullScreenVideoIsDrawnWholeAsTheDecoderMadeIt) {
    long wrong = WrongPixelsOfAStretchedStripesVideo(1);
    ASSERT_GE(wrong, 0) << "the video did not play or the frame was not captured";
    EXPECT_LT(wrong, Screen::width() * Screen::height() / 1000) << "pixels unlike the video's";
}

// The same stretched from half the screen's size, as the guide video is decoded.
TEST_F(VideoPlayerTest, AVideoStretchedOverTheScreenIsDrawnWholeToo) {
    long wrong = WrongPixelsOfAStretchedStripesVideo(2);
    ASSERT_GE(wrong, 0) << "the video did not play or the frame was not captured";
    EXPECT_LT(wrong, Screen::width() * Screen::height() / 1000) << "pixels unlike the video's";
}

// The scaler writes pixels in blocks: widths that are no multiple of a block (a 540-wide clip)
// must not write past the frame's buffer.
TEST_F(VideoPlayerTest, FramesFillTargetsOfAnyWidth) {
    std::string video = RedThenBlue();
    for (int width : {54, 37, 19, 3}) {
        SCOPED_TRACE(width);
        prepared = 0;
        VideoPlayer* player = MakePlayer(video);
        player->targetTexture = Texture::Create(width, 96);
        player->Play();
        WaitForPreparation();
        ASSERT_EQ(prepared, 1);
        StepSeconds(0.3f);
        EXPECT_TRUE(Reddish(*player->targetTexture));
        Color edge = player->targetTexture->GetPixel(width - 1, 95);
        EXPECT_GT(edge.r, 0.7f);
        StepSeconds(1.0f);
        EXPECT_TRUE(Bluish(*player->targetTexture));
    }
}

TEST_F(VideoPlayerTest, SourcesThatCannotPlayReportAndStayUnprepared) {
    std::ofstream(TempDir() / "not_a_video.mp4") << "plain text, no video";
    // Only files and the web: no pipes, no concatenations of other files.
    std::string video = RedThenBlue();
    for (std::string url :
         {(TempDir() / "missing.mp4").string(), (TempDir() / "not_a_video.mp4").string(),
          std::string(), "concat:" + video + "|" + video, "subfile,,start,0,end,0,,:" + video,
          std::string("pipe:0")}) {
        SCOPED_TRACE(url);
        errors.clear();
        ClearLogs();
        VideoPlayer* player = MakePlayer(url);
        player->Play();
        WaitForPreparation();
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(Logged("video: cannot play"));
        EXPECT_FALSE(player->isPrepared());
        player->SetTime(1);
        StepSeconds(0.2f);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->time(), 0);
    }
    EXPECT_EQ(prepared, 0);
}

}  // namespace
}  // namespace bm
