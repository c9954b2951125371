/*
 * Carries calls both ways between the game and the Java ad class. Outgoing requests go through one
 * target, the bound class and its name. Incoming messages arrive as a method name and a text, and
 * are matched by name to a handler. Ad actions are kept in maps by view id, one map per kind of
 * event, and Run picks the action to call. Awake has to come first, since it binds the class and
 * fills the maps.
 */
#include "platform/android_ad_bridge.h"

#include <charconv>

#include "android/java_classes.h"
#include "engine/core/log.h"
#include "engine/video/gameplay_recorder.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/app_interstial_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"

namespace bm {

// The whole text must be one number that fits an int: "12" gives 12, while "", "12a", " 12" and an
// overflowing number give nothing.
std::optional<int> ParseViewId(const std::string& text) {
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return id;
}

void AndroidAdBridge::Awake() {
    instance_ = this;
    // The maps are emptied before the callbacks are registered below; clearing them afterwards
    // would drop the new ones.
    adLoadedActions.clear();
    adRewardedActions.clear();
    adClickedActions.clear();
    adClosedActions.clear();
    adFailureActions.clear();
    adBridgeClass = JavaClass::Bind(android::kAdBridgeClass);
    VideoController::Instance().Setup();
    AppHintRewardAd::RegisterAllAdCallbacks(*this);
}

JavaTarget AndroidAdBridge::Target() const {
    return {adBridgeClass, android::kAdBridgeClass};
}

void AndroidAdBridge::LoadAd(int viewId) {
    Tell(Target(), "loadAd", {viewId});
}
void AndroidAdBridge::ShowAd(int viewId) {
    Tell(Target(), "showAd", {viewId});
}
bool AndroidAdBridge::IsAdLoaded(int viewId) {
    return AskBool(Target(), "isAdLoaded", {viewId}, false);
}
bool AndroidAdBridge::IsAdLoadedWhenShow(int viewId) {
    return AskBool(Target(), "isAdLoadedWhenShow", {viewId}, false);
}
bool AndroidAdBridge::IsLoadAdOnVideoClose(int viewId) {
    return AskBool(Target(), "isLoadAdOnVideoClose", {viewId}, false);
}
std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() {
    return AskText(Target(), "getTransferFlowAds", {}, std::nullopt);
}
void AndroidAdBridge::logMsg(const std::string& msg) {
    Tell(Target(), "logMsg", {msg});
}

// Calls the action stored for the view id in the text. A text that is no id is logged and dropped.
void AndroidAdBridge::Run(const std::map<int, Action>& actions, const char* message,
                          const std::string& text) {
    auto viewId = ParseViewId(text);
    if (!viewId) {
        Log::Warning(std::string("AndroidAdBridge: ") + message + " without a view id (\"" + text +
                     "\"); dropped");
        return;
    }
    auto it = actions.find(*viewId);
    // An id with no action, or with an empty one, is passed over without a log entry.
    if (it == actions.end() || !it->second) return;
    Action action = it->second;  // the action may register anew while it runs
    action();
}

// With recording switched off these do nothing, whatever the recorder is doing. A stop hands the
// file to the level as its own stop does.
void AndroidAdBridge::PauseRecord() {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    if (!Reg::Get().videoRecordStatus || !recorder || !recorder->IsRecording()) return;
    recorder->PauseRecording();
}
void AndroidAdBridge::ResumeRecord() {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    // Resuming asks for a paused recorder, where pausing and stopping ask for a recording one.
    if (!Reg::Get().videoRecordStatus || !recorder || !recorder->IsPaused()) return;
    recorder->ResumeRecording();
}
void AndroidAdBridge::StopRecord() {
    GameplayRecorder* recorder = GameplayRecorder::Instance();
    if (!Reg::Get().videoRecordStatus || !recorder || !recorder->IsRecording()) return;
    recorder->StopRecording();
}

void AndroidAdBridge::OnReUpdate() {
    // The returned text is not used; the call is made for its effect.
    PlatformUtils::getConfigString(1);
}

void AndroidAdBridge::OnVideoUploaded() {
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_VIDEO_UPLOADED);
}

// Names must match exactly, including case. The text reaches only the five ad handlers; the others
// take no argument.
bool AndroidAdBridge::ReceiveAndroidMessage(std::string_view method, const std::string& text) {
    if (method == "OnAdLoaded")
        OnAdLoaded(text);
    else if (method == "OnAdRewarded")
        OnAdRewarded(text);
    else if (method == "OnAdClicked")
        OnAdClicked(text);
    else if (method == "OnAdClosed")
        OnAdClosed(text);
    else if (method == "OnAdFailure")
        OnAdFailure(text);
    else if (method == "OnVideoShown")
        OnVideoShown();
    else if (method == "OnVideoClosed")
        OnVideoClosed();
    else if (method == "PauseRecord")
        PauseRecord();
    else if (method == "ResumeRecord")
        ResumeRecord();
    else if (method == "StopRecord")
        StopRecord();
    else if (method == "OnReUpdate")
        OnReUpdate();
    else if (method == "OnVideoUploaded")
        OnVideoUploaded();
    else
        return false;
    // True means the name was known, not that something happened: PauseRecord with recording
    // switched off also ends here.
    return true;
}

}  // namespace bm
