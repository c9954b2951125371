// Gameplay recording in the game's own levels with the desktop Android side: the switch on the
// bar from display level 7, a won level's video in videos/, and the recordings that are
// discarded (pause, leaving) or kept (a stop from the Android side, a scene gone before the file
// came back).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/testing/probe_video.h"
#include "engine/ui/button.h"
#include "engine/video/gameplay_recorder.h"
#include "framework/navigation/scene_navigator.h"
#include "level/game_controller.h"
#include "level/recorded_video.h"
#include "level/win_page_dialog_context.h"
#include "platform/android_ad_bridge.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Runs recordings in an opened level and checks the switch, the recorder, the files and the
// controller after each way a recording can end. Setup starts the Android side in desktop mode and
// listens to traced events, while opening a level adds a recorder to the world. The tests then
// invoke the bar's click handlers, draw strokes and step time. The video switch in Reg is shared
// state that the bar, the controller and the bridge react to. Encoding can outlast those steps, so
// WaitForEncoder comes before a look at the resulting files.
class LevelRecordingTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        StartAndroidSide(android::Mode::Desktop);
        AppEventDispatcher::SetTraceSink(
            [this](const std::string& type, const std::string&, const nlohmann::json&) {
                // A negative time means "not seen yet", so later events of the same type leave the
                // first time in place. Unscaled time keeps the measure independent of a time scale
                // of 0.
                if (type == EventName::EVENT_START_RECORD && firstStroke < 0)
                    firstStroke = Time::unscaledTime();
                if (type == EventName::EVENT_GAME_OVER && gameOver < 0)
                    gameOver = Time::unscaledTime();
            });
    }
    // The level at this display number (after the five tutorial levels), opened with the
    // recorder the program runs with.
    void OpenDisplayLevel(int display) {
        StartGame();
        recorder = World::Get().AddSystem<GameplayRecorder>(EnableRendering());
        // Orders count the tutorial levels first: with five of them, display level 7 is order 12,
        // and the highest passed level is set to 11.
        int order = display + GameRecord::TutorialLevelCount();
        GameRecord::SetMaxPassedLevel(order - 1);
        GameRecord::SetCurrentLevel(order);
        OpenLevel(GameRecord::GetRealLevelId(order));
        DismissLevelGreeting();
    }
    static Button* Bar(const char* name) {
        GameObject* o = GameObject::Find(std::string("LevelUI/NavBar/") + name);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // A missing button and a hidden one both give false, so a check that must tell them apart
    // needs Bar as well.
    static bool Shown(const char* name) {
        Button* b = Bar(name);
        return b && b->gameObject()->activeSelf();
    }
    // A short stroke on the level's left edge, out of the way of the ball.
    void Scribble() { Stroke({{-4.8f, -7}, {-4.6f, -7}, {-4.4f, -7}}); }
    fs::path RecorderFolder() const { return RecordedVideo::RecorderFolder(); }
    // With the error_code overload a folder that doesn't exist gives an empty range instead of
    // throwing, so it counts as 0 files. Subfolders aren't counted.
    static size_t FilesIn(const fs::path& folder) {
        std::error_code ec;
        size_t n = 0;
        for (auto& e : fs::directory_iterator(folder, ec)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }

    GameplayRecorder* recorder = nullptr;
    double firstStroke = -1;
    double gameOver = -1;
};

TEST_F(LevelRecordingTest, TheSwitchShowsFromDisplayLevelSevenAndTurnsRecordingOnAndOff) {
    OpenDisplayLevel(6);
    EXPECT_FALSE(Shown("RecordButton"));
    EXPECT_FALSE(Shown("RecordOffButton"));

    OpenDisplayLevel(7);
    ASSERT_TRUE(Shown("RecordOffButton"));
    ASSERT_NE(Bar("RecordOffButton"), nullptr);
    EXPECT_FALSE(Shown("RecordButton"));
    // Each button is named after the state it displays: pressing RecordOffButton turns recording
    // on, and pressing RecordButton turns it off.
    Bar("RecordOffButton")->onClick.Invoke();
    EXPECT_TRUE(Reg::Get().videoRecordStatus);
    EXPECT_TRUE(Shown("RecordButton"));
    EXPECT_FALSE(Shown("RecordOffButton"));
    auto toasts = CallsOf("showToast");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()["args"][0], "Turn on Video Recording");

    Bar("RecordButton")->onClick.Invoke();
    EXPECT_FALSE(Reg::Get().videoRecordStatus);
    EXPECT_TRUE(Shown("RecordOffButton"));
    EXPECT_EQ(CallsOf("showToast").back()["args"][0], "Turn off Video Recording");
    Scribble();
    EXPECT_FALSE(recorder->IsRecording()) << "switched off: a stroke records nothing";
}

TEST_F(LevelRecordingTest, AWonLevelLeavesItsVideoInTheVideoFolderForTheResultPage) {
    OpenDisplayLevel(7);
    Bar("RecordOffButton")->onClick.Invoke();
    // A fatal assertion inside a helper returns from that helper alone; this wrapper ends the test
    // too when the drawing fails.
    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    ASSERT_GE(firstStroke, 0);
    WinPageDialog* page = nullptr;
    // Waits at most 800 steps for the result page. The whole dialog stack is searched, so the page
    // is found even when another dialog lies over it.
    for (int i = 0; i < 800 && !page; ++i) {
        Steps(1);
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) page = p;
    }
    ASSERT_NE(page, nullptr);
    ASSERT_GE(gameOver, firstStroke);
    EXPECT_FALSE(recorder->IsRecording());
    recorder->WaitForEncoder();

    EXPECT_TRUE(RecordedVideo::IsReady());
    EXPECT_EQ(fs::path(RecordedVideo::Path()), DataDir() / "videos" / "Brightmoss.mp4");
    auto probed = ProbeVideo(RecordedVideo::Path());
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->width, 540);
    EXPECT_EQ(probed->height, 960);
    EXPECT_DOUBLE_EQ(probed->frameRate, 30.0);
    // The video runs from the first stroke to the game over. The 0.2 s of tolerance is six frames
    // at 30 frames per second.
    EXPECT_NEAR(probed->seconds, gameOver - firstStroke, 0.2);
    EXPECT_EQ(FilesIn(RecorderFolder()), 0u) << "the recorder's file was moved, not copied";
    EXPECT_FALSE(Reg::Get().videoRecordStatus) << "the next level records only when asked";
    EXPECT_TRUE(GameController::Instance()->recordFinished);
}

TEST_F(LevelRecordingTest, PauseAndLeavingDiscardTheRecordingAndTheKeptVideoStays) {
    // A video kept from an earlier level.
    fs::create_directories(DataDir() / "videos");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // level opens. Plain text serves as the video because replacing or deleting it would show in
    // the comparison at the end.
    std::ofstream(RecordedVideo::Path()) << "earlier video";

    OpenDisplayLevel(8);
    Bar("RecordOffButton")->onClick.Invoke();
    Scribble();
    ASSERT_TRUE(recorder->IsRecording());
    StepsFor(0.5f);
    // Pausing cancels the recording and turns the switch off in one go, so the clean-up that
    // follows the encoder has to work with the switch already off.
    GameController::Instance()->OnPauseClicked();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_FALSE(Reg::Get().videoRecordStatus);
    recorder->WaitForEncoder();
    EXPECT_EQ(CallsOf("clearVideoCacheFile").size(), 1u)
        << "the cancelled file is cleared although the switch went off";
    EXPECT_EQ(FilesIn(RecorderFolder()), 0u);
    // The cancel flag is down again once the encoder is done. A cancelled recording doesn't use up
    // the scene's turn: the next stroke with the switch on records again.
    EXPECT_FALSE(GameController::Instance()->recordCancled);

    // Recording again, switched off while it runs, then the scene is left. The pause left the
    // bar showing the switch on; the player turns it off and on again.
    while (Dialog::TryCloseDialog()) Steps(1);
    ASSERT_NE(Bar("RecordButton"), nullptr);
    Bar("RecordButton")->onClick.Invoke();
    ASSERT_NE(Bar("RecordOffButton"), nullptr);
    Bar("RecordOffButton")->onClick.Invoke();
    Scribble();
    ASSERT_TRUE(recorder->IsRecording());
    // Turns the switch off in mid-recording, so that leaving the scene has to end the recording
    // without relying on the switch being on.
    Bar("RecordButton")->onClick.Invoke();
    StepsFor(0.3f);
    ASSERT_TRUE(World::Get().LoadSceneNow("LevelList"));
    EXPECT_FALSE(recorder->IsRecording()) << "a recording must not outlive its level";
    recorder->WaitForEncoder();
    // Gives work put off to later steps a chance to run in the new scene before the folder and the
    // kept file are checked.
    Steps(2);
    EXPECT_EQ(FilesIn(RecorderFolder()), 0u);
    std::ifstream kept(RecordedVideo::Path());
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "earlier video");
}

TEST_F(LevelRecordingTest, AStopFromTheAndroidSideKeepsTheVideo) {
    OpenDisplayLevel(7);
    // The test makes the bridge object itself and calls its methods directly, as the Android
    // side's controls.
    auto* bridge = GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    Bar("RecordOffButton")->onClick.Invoke();
    Scribble();
    ASSERT_TRUE(recorder->IsRecording());
    StepsFor(0.6f);
    bridge->PauseRecord();
    EXPECT_TRUE(recorder->IsPaused());
    // Two stretches of 0.6 s are recorded around this pause, giving 1.2 s. Were the pause counted,
    // the video would last about 2.2 s and miss the 0.2 s tolerance.
    StepsFor(1.0f);
    bridge->ResumeRecord();
    StepsFor(0.6f);
    bridge->StopRecord();
    EXPECT_FALSE(recorder->IsRecording());
    recorder->WaitForEncoder();
    auto probed = ProbeVideo(RecordedVideo::Path());
    ASSERT_TRUE(probed) << "the video stopped by the Android side was lost";
    EXPECT_NEAR(probed->seconds, 1.2, 0.2) << "the paused second is not in it";
    EXPECT_FALSE(Reg::Get().videoRecordStatus);
    EXPECT_TRUE(GameController::Instance()->recordFinished);
    // The scene has had its recording: later strokes record nothing, even switched on.
    Reg::Get().videoRecordStatus = true;
    // The switch is on here, so what holds the stroke back is the recording this scene has already
    // finished, not the switch.
    Scribble();
    EXPECT_FALSE(recorder->IsRecording());
    Reg::Get().videoRecordStatus = false;

    // With the switch off the Android side's controls leave a running recorder alone.
    RecordConfig config;
    config.folder = RecorderFolder();
    // Started on the recorder directly, past the controller, because the switch is off and this
    // scene has had its recording. The bridge's calls then meet a running recorder with the switch
    // off.
    ASSERT_TRUE(recorder->StartRecording(config, nullptr));
    bridge->PauseRecord();
    EXPECT_FALSE(recorder->IsPaused());
    bridge->StopRecord();
    EXPECT_TRUE(recorder->IsRecording());
    // Ends the recording that the bridge left running, so it doesn't go on past the test.
    recorder->CancelRecording();
}

TEST_F(LevelRecordingTest, AVideoStoppedJustBeforeTheLevelGoesStillReachesItsPlace) {
    OpenDisplayLevel(7);
    Bar("RecordOffButton")->onClick.Invoke();
    Scribble();
    StepsFor(1.0f);
    GameController::Instance()->StopRecord();
    // Stopping only begins the finish: the video is on its way but not ready until the encoder is
    // done.
    EXPECT_TRUE(RecordedVideo::IsFinishing());
    EXPECT_FALSE(RecordedVideo::IsReady());
    // The scene goes before the file comes back.
    ASSERT_TRUE(World::Get().LoadSceneNow("LevelList"));
    // The controller that asked for the stop is gone by now, so putting the file in its place
    // can't depend on it.
    EXPECT_EQ(GameController::Instance(), nullptr);
    // No game step follows before the checks, so the video must be in its place by the time this
    // wait returns.
    recorder->WaitForEncoder();
    EXPECT_TRUE(RecordedVideo::IsReady());
    EXPECT_TRUE(ProbeVideo(RecordedVideo::Path()));
    EXPECT_FALSE(Reg::Get().videoRecordStatus);
}

TEST_F(LevelRecordingTest, RecordingSizeFollowsTheScreenWidth) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // The cases fit a rule of halving up to a width of 1080 and dividing by three above it, with
    // fractions dropped. 1440x2560 gives 480 and 853 (from 853.33), and 1081, one pixel past the
    // limit, gives 360 where half would be 540.
    for (Case c : {Case{1080, 1920, 540, 960}, Case{1440, 2560, 480, 853},
                   Case{720, 1280, 360, 640}, Case{1081, 1920, 360, 640}}) {
        int w = 0, h = 0;
        GameController::RecordSize(c.screenWidth, c.screenHeight, w, h);
        EXPECT_EQ(w, c.width) << c.screenWidth;
        EXPECT_EQ(h, c.height) << c.screenWidth;
    }
}

}  // namespace
}  // namespace bm
