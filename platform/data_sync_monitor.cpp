/*
 * Sends account and record requests to a Java activity class and turns the messages that come back
 * into registry events. A request returns before its result is known: the loading panel opened by
 * an upload or load is closed by the matching completion message. Awake has to run first, since it
 * binds the class that the requests go through.
 */
#include "platform/data_sync_monitor.h"

#include "android/java_classes.h"
#include "engine/core/log.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {

void DataSyncMonitor::Awake() {
    instance_ = this;
    activityClass = JavaClass::Bind(android::kActivityClass);
}

// The target refers to the member handle instead of copying it, so it must not outlive this
// monitor.
JavaTarget DataSyncMonitor::Target() const {
    return {activityClass, android::kActivityClass};
}

bool DataSyncMonitor::IsFBConnected() {
    return AskBool(Target(), "isFbConnected", {}, false);
}

void DataSyncMonitor::FBConnect() {
    Tell(Target(), "connectFb", {});
}

void DataSyncMonitor::SetRecordSource(std::function<std::string()> recordString) {
    recordSource_ = std::move(recordString);
}

void DataSyncMonitor::StartLoading() {
    LoadingDialog::StartLoading();
}

void DataSyncMonitor::EndLoading() {
    LoadingDialog::EndLoading();
}

void DataSyncMonitor::UploadRecordData() {
    // Without a bound class no completion message would come to close the panel, so this check
    // precedes StartLoading.
    if (!activityClass) return;
    if (!recordSource_) {
        Log::Warning("DataSyncMonitor: no progress record to upload yet");
        return;
    }
    // The record is built at the moment of upload, so it holds the current progress.
    std::string record = recordSource_();
    StartLoading();
    Tell(Target(), "uploadRecordData", {record});
}

void DataSyncMonitor::LoadRecordData() {
    if (!activityClass) return;
    StartLoading();
    Tell(Target(), "loadRecordData", {});
}

void DataSyncMonitor::OnFBConnected() {
    Reg::Get().OnFBConnected.Invoke();
}

void DataSyncMonitor::OnUploadComplete(const std::string& flag) {
    EndLoading();
    // Exactly "1" means success; "0", an empty text or "true" is reported as a failure.
    Reg::Get().OnUploadRecordComplete.Invoke(flag == "1");
}

void DataSyncMonitor::OnLoadComplete(const std::string& record) {
    EndLoading();
    // Passed on unchanged: the merge tells the player, and the log, when it cannot be read.
    Reg::Get().OnLoadRecordComplete.Invoke(record);
}

void DataSyncMonitor::OnAppExit() {
    PlatformUtils::RecordNextWelcomeBackMaxFans();
}

// Names must match exactly, case included. False tells the caller that the message was not handled
// here; the text is ignored for messages that carry no data.
bool DataSyncMonitor::ReceiveAndroidMessage(std::string_view method, const std::string& text) {
    if (method == "OnFBConnected")
        OnFBConnected();
    else if (method == "OnUploadComplete")
        OnUploadComplete(text);
    else if (method == "OnLoadComplete")
        OnLoadComplete(text);
    else if (method == "OnAppExit")
        OnAppExit();
    else
        return false;
    return true;
}

}  // namespace bm
