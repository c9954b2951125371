// Gameplay recording of a level: the switch on the bar, the start at the first stroke of an
// attempt, the stop at its end or after 60 s, the cancel on restarts and leaving, and the kept
// file moved to the one video file the result page and the sharing use.
#include <filesystem>

#include "data/file_util.h"
#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/video/gameplay_recorder.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "level/game_controller.h"
#include "level/recorded_video.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

constexpr float kLongestRecordSeconds = 60;
constexpr int kRecordFrameRate = 30;

void SetShown(const Weak<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// The kept recording replaces the earlier one: one video file exists at a time.
void KeepVideo(const std::string& path) {
    std::string target = RecordedVideo::Path();
    FileUtil::DeleteFile(target);
    FileUtil::MoveFile(path, target);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(target, ec))
        Log::Error("the recorded video could not move to " + target);
}

}  // namespace

void GameController::RecordSize(int screenWidth, int screenHeight, int& width, int& height) {
    int divisor = screenWidth > 1080 ? 3 : 2;
    width = screenWidth / divisor;
    height = screenHeight / divisor;
}

bool GameController::RecordingAllowed() {
    return Reg::Get().videoRecordStatus && GameRecord::InkVolume() != 0 &&
           PlatformUtils::IsDeviceEnableRecord();
}

void GameController::onRecordOffClick() {
    SwitchRecording(true);
}

void GameController::onRecordOnClick() {
    SwitchRecording(false);
}

void GameController::SwitchRecording(bool on) {
    SoundHelper::Button();
    Reg::Get().videoRecordStatus = on;
    SetShown(recordOn, on);
    SetShown(recordOff, !on);
    PlatformUtils::showToastAndroid(on ? "Turn on Video Recording" : "Turn off Video Recording");
    UserBehaviorUtil::TrackUserBehavior("game", on ? "record_on" : "record_off", true);
}

void GameController::StartRecord(const AppEvent<>&) {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    if (!RecordingAllowed() || recordFinished || !recorder || recorder->IsRecording()) return;
    HideLevelInfo();
    RecordConfig config;
    RecordSize(Screen::width(), Screen::height(), config.width, config.height);
    config.frameRate = kRecordFrameRate;
    config.folder = RecordedVideo::RecorderFolder();
    // The file may come back after this scene is gone: the handle then reads as null.
    Weak<GameController> self(this);
    if (!recorder->StartRecording(config,
                                  [self](const std::string& path) { OnReplayAfter(self, path); }))
        return;
    startedRecording_ = true;
    DestroyRecordCoroutine();  // a task left from a recording cancelled in this scene
    mRecordTaskCoroutine = StartRoutine(StopRecordDelayTask(kLongestRecordSeconds));
}

void GameController::StopRecord() {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    if (!RecordingAllowed() || recordFinished || !recorder || !recorder->IsRecording()) return;
    recordFinished = true;
    RecordedVideo::SetFinishing(true);
    recorder->StopRecording();
}

void GameController::CancleRecord() {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    if (!RecordingAllowed() || recordFinished || recordCancled || !recorder ||
        !recorder->IsRecording())
        return;
    recordCancled = true;
    recorder->CancelRecording();
}

void GameController::DropOwnRecording() {
    DestroyRecordCoroutine();
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    // Also with the switch turned off meanwhile: a recording must not outlive its scene.
    if (!startedRecording_ || !recorder || !recorder->IsRecording()) return;
    recordCancled = true;
    recorder->CancelRecording();
}

void GameController::OnReplay(const std::string& path) {
    RecordedVideo::SetFinishing(false);
    // A cancelled file goes whatever the switch says by now: pause and back turn it off first.
    if (recordCancled) {
        recordCancled = false;
        if (!path.empty()) FileUtil::DeleteFile(path);
        PlatformUtils::ClearVideoCacheFile();
        return;
    }
    if (!Reg::Get().videoRecordStatus || GameRecord::InkVolume() == 0) {
        // Not wanted any more; left in place it would only pile up.
        if (!path.empty()) FileUtil::DeleteFile(path);
        return;
    }
    if (!path.empty()) {
        // Stopped here or by the Android side: either way the player's video is kept.
        recordFinished = true;
        KeepVideo(path);
    }
    Reg::Get().videoRecordStatus = false;
}

void GameController::OnReplayAfter(const Weak<GameController>& controller,
                                   const std::string& path) {
    if (GameController* c = controller.Get()) {
        c->OnReplay(path);
        return;
    }
    // The scene went first. A cancel comes back without a file, so a file here was stopped
    // before the scene went and is kept as the scene would have kept it.
    RecordedVideo::SetFinishing(false);
    if (path.empty()) return;
    if (!Reg::exists() || !Reg::Get().videoRecordStatus) {
        FileUtil::DeleteFile(path);
        return;
    }
    KeepVideo(path);
    Reg::Get().videoRecordStatus = false;
}

Routine GameController::StopRecordDelayTask(float seconds) {
    co_await WaitForSeconds(seconds);
    mRecordTaskCoroutine = 0;
    StopRecord();
}

void GameController::StopRecordTask() {
    mRecordTaskCoroutine = StartRoutine(StopRecordDelayTask(kLongestRecordSeconds));
}

void GameController::DestroyRecordCoroutine() {
    if (!mRecordTaskCoroutine) return;
    StopRoutine(mRecordTaskCoroutine);
    mRecordTaskCoroutine = 0;
}

}  // namespace bm
