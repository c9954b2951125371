#include "platform/data_sync_monitor.h"

#include <nlohmann/json.hpp>

#include "android/java_classes.h"
#include "engine/core/log.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {

void DataSyncMonitor::Awake() {
    instance_ = this;
    activityClass = JavaClass::Bind(android::kActivityClass);
}

JavaTarget DataSyncMonitor::Target() const {
    return {activityClass, android::kActivityClass};
}

bool DataSyncMonitor::IsFBConnected() {
    return AskBool(Target(), "isFbConnected", {}, false);
}

void DataSyncMonitor::FBConnect() {
    Tell(Target(), "connectFb", {});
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
    Reg::Get().OnUploadRecordComplete.Invoke(flag == "1");
}

void DataSyncMonitor::OnLoadComplete(const std::string& record) {
    EndLoading();
    // An empty record passes on (the merge reports it); text that is not JSON does not.
    if (!record.empty() && nlohmann::json::parse(record, nullptr, false).is_discarded()) {
        Log::Warning("DataSyncMonitor: the downloaded record is not JSON; dropped");
        return;
    }
    Reg::Get().OnLoadRecordComplete.Invoke(record);
}

void DataSyncMonitor::OnAppExit() {
    PlatformUtils::SetNextWelcomeBackMaxFans(WelcomeBackStageDialog::ConvertHeartsAmountToString(
        WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts()));
}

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
