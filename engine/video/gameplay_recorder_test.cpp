/*
 * Records short videos and checks the callback, the files left in the folder and what a probe
 * reads from the result. One test takes frames from the render system; the others that need
 * pictures feed them through TakePicture with no render system. Encoding happens on another
 * thread, so the tests call WaitForEncoder before looking at results, which also runs the pending
 * callbacks. One test forks a process and kills it in the middle of a recording.
 */
#include "engine/video/gameplay_recorder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/media_module.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/probe_video.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Holds what the callback from Keep reports: how often it ran and the last path. The path starts
// as "unset" so that a callback with an empty path differs from no callback at all.
class GameplayRecorderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The folder is not created here, which leaves that to StartRecording.
        folder = TempDir() / "videos";
    }
    RecordConfig Config() const {
        RecordConfig c;
        c.folder = folder;
        return c;
    }
    GameplayRecorder::Finished Keep() {
        // The callback writes into the fixture, so it must not run after the test has ended.
        return [this](const std::string& path) {
            ++calls;
            delivered = path;
        };
    }
    // A small flat picture whose colour moves with the frame, fed on every frame of the loop.
    void FeedSeconds(GameplayRecorder& r, double seconds) {
        // Adding a half rounds to the nearest frame, so a division that lands just under a whole
        // number does not lose one. With a kFrame of 1/60, one second is 60 frames.
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the picture is offered at the new frame's time.
            Step();
            // One value fills all the bytes, and the cast wraps it past 255: frame 86 gives 258,
            // stored as 2.
            picture.assign(64 * 96 * 4, static_cast<std::uint8_t>(fed++ * 3));
            r.TakePicture(picture.data(), 64, 96, 64 * 4);
        }
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        // The error code lets a folder that does not exist count as empty.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
        return out;
    }

    fs::path folder;
    std::string delivered = "unset";
    int calls = 0;
    int fed = 0;
    std::vector<std::uint8_t> picture;
};

TEST_F(GameplayRecorderTest, DrawnFramesBecomeAnMp4OfTheSizeRateAndSpanAsked) {
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = {0.2f, 0.6f, 0.9f, 1};
    auto* recorder = World::Get().AddSystem<GameplayRecorder>(rs);
    ASSERT_EQ(GameplayRecorder::Instance(), recorder);

    ASSERT_TRUE(recorder->StartRecording(Config(), Keep()));
    EXPECT_TRUE(recorder->IsRecording());
    // The refused start must not keep its callback either, which the count of one call below
    // confirms.
    EXPECT_FALSE(recorder->StartRecording(Config(), Keep())) << "a second start must be refused";
    // At a window's pace: the main thread never waits for the encoder, so frames drawn far
    // faster than they are shown may outrun it and be dropped.
    for (int i = 0; i < 150; ++i) {
        // The deadline is set before the frame runs, so the frame's own work is part of the 16.667
        // milliseconds.
        auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
        Step();
        std::this_thread::sleep_until(next);
    }
    recorder->StopRecording();
    EXPECT_FALSE(recorder->IsRecording());
    recorder->WaitForEncoder();

    ASSERT_EQ(calls, 1);
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(fs::path(delivered).parent_path(), folder);
    EXPECT_EQ(fs::path(delivered).extension(), ".mp4");
    auto probed = ProbeVideo(delivered);
    ASSERT_TRUE(probed) << "ffprobe cannot read " << delivered;
    EXPECT_EQ(probed->codec, "h264");
    EXPECT_EQ(probed->width, 540);
    EXPECT_EQ(probed->height, 960);
    EXPECT_DOUBLE_EQ(probed->frameRate, 30.0);
    // 150 frames of 1/60 second make 2.5 seconds, which at 30 per second is 75 video frames. The
    // tolerances allow for rounding at the ends.
    EXPECT_NEAR(probed->seconds, 2.5, 0.2);
    EXPECT_NEAR(probed->frames, 75, 2);
    EXPECT_EQ(recorder->droppedPictures(), 0);
    // Nothing is left under a temporary name.
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(GameplayRecorderTest, APausedSpanIsNotInTheVideoAndOddSizesAreMadeEven) {
    // Without a render system, Render returns at once and TakePicture is the sole source.
    auto* recorder = World::Get().AddSystem<GameplayRecorder>(nullptr);
    RecordConfig config = Config();
    config.width = 480;
    config.height = 853;  // 1440 x 2560 divided by three
    ASSERT_TRUE(recorder->StartRecording(config, Keep()));
    FeedSeconds(*recorder, 1.0);
    recorder->PauseRecording();
    EXPECT_TRUE(recorder->IsPaused());
    EXPECT_FALSE(recorder->WantsFrames());
    // Pictures offered during the pause are refused because no slot is due, so these 1.5 seconds
    // must not appear in the total of 2.0.
    FeedSeconds(*recorder, 1.5);
    recorder->ResumeRecording();
    EXPECT_FALSE(recorder->IsPaused());
    FeedSeconds(*recorder, 1.0);
    EXPECT_NEAR(recorder->RecordedSeconds(), 2.0, 0.02);
    recorder->StopRecording();
    recorder->WaitForEncoder();

    ASSERT_EQ(calls, 1);
    auto probed = ProbeVideo(delivered);
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->width, 480);
    // H.264 video with halved colour planes needs even sides, so 853 becomes 852.
    EXPECT_EQ(probed->height, 852);
    EXPECT_NEAR(probed->seconds, 2.0, 0.2);
}

TEST_F(GameplayRecorderTest, CancelledAndFailedRecordingsLeaveNoFile) {
    auto* recorder = World::Get().AddSystem<GameplayRecorder>(nullptr);
    ASSERT_TRUE(recorder->StartRecording(Config(), Keep()));
    FeedSeconds(*recorder, 1.0);
    recorder->CancelRecording();
    EXPECT_FALSE(recorder->IsRecording());
    recorder->WaitForEncoder();
    // A cancel still runs the callback once, so a caller waiting for the end of the recording
    // hears of it.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, "") << "a cancel hands back no file";
    EXPECT_TRUE(Files().empty());

    // Stopped before any picture came: nothing to keep, a log line says why.
    ASSERT_TRUE(recorder->StartRecording(Config(), Keep()));
    recorder->StopRecording();
    recorder->WaitForEncoder();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(delivered, "");
    EXPECT_TRUE(Logged("gameplay recording failed"));
    EXPECT_TRUE(Files().empty());

    // A recorder that goes with a recording running calls nobody and leaves nothing.
    ASSERT_TRUE(recorder->StartRecording(Config(), Keep()));
    FeedSeconds(*recorder, 0.5);
    // Resetting the world destroys the recorder in the middle of a recording; the count must stay
    // at 2 from the two recordings before.
    World::Get().Reset();
    EXPECT_EQ(GameplayRecorder::Instance(), nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Files().empty());
}

TEST_F(GameplayRecorderTest, AKilledRecordingLeavesNothingUnderAFinalName) {
    fs::create_directories(folder);
    // A separate process is needed because SIGKILL ends it with no chance to clean up, just like a
    // killed game.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Records until it is killed.
        GameplayRecorder recorder(nullptr);
        // _exit leaves the child without running the exit handlers and test reporting it copied
        // from the parent.
        if (!recorder.StartRecording(Config(), nullptr)) _exit(3);
        std::vector<std::uint8_t> pixels(64 * 96 * 4, 128);
        for (int i = 0;; ++i) {
            // The child moves its own copy of the world's clock, without which no slot after the
            // first would come due.
            World::Get().Tick(kFrame);
            pixels[0] = static_cast<std::uint8_t>(i);
            recorder.TakePicture(pixels.data(), 64, 96, 64 * 4);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Kill it once the video is being written (the encoder holds frames back at first, longer on
    // a busy machine).
    bool writing = false;
    // Checks up to 6000 times with 10 millisecond pauses, so it gives up after about a minute.
    for (int i = 0; i < 6000 && !writing; ++i) {
        for (auto& f : Files())
            if (f.extension() == ".part" && fs::file_size(f) > 4096) writing = true;
        if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child is killed and reaped before the assertion, so a failed test leaves no endless
    // process behind and nothing is still writing when the files are listed.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(writing) << "the child never wrote its video";
    for (auto& f : Files()) EXPECT_EQ(f.extension(), ".part") << f;

    // The next recording clears what the killed one left.
    auto* recorder = World::Get().AddSystem<GameplayRecorder>(nullptr);
    ASSERT_TRUE(recorder->StartRecording(Config(), Keep()));
    FeedSeconds(*recorder, 0.5);
    recorder->StopRecording();
    recorder->WaitForEncoder();
    // A single file shows both that the old part was removed and that the new video was kept.
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Files()[0].string(), delivered);
}

TEST_F(GameplayRecorderTest, WithoutTheMediaModuleARecordingDoesNotStart) {
    // The test needs a process in which the module has not been looked for yet, so that the search
    // path set next takes effect.
    ASSERT_FALSE(MediaModule::tried());
    MediaModule::SearchOnlyIn(TempDir() / "no-module-here");
    auto* recorder = World::Get().AddSystem<GameplayRecorder>(nullptr);
    EXPECT_FALSE(recorder->StartRecording(Config(), Keep()));
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_TRUE(Logged("gameplay recording is off")) << "no log line says why";
    // Feeding and stopping a recorder that never started must do nothing: no slot is due, and
    // StopRecording returns before it touches the encoder, which was never made.
    FeedSeconds(*recorder, 0.2);
    recorder->StopRecording();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace bm
