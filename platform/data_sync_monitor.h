#pragma once
// Connects the player's social account and carries the cloud-sync record to and from the
// Android side; its answers arrive as messages and become registry events.

#include <functional>
#include <optional>
#include <string>

#include "android/message_receiver.h"
#include "engine/core/component.h"
#include "platform/java_class.h"

namespace bm {

class DataSyncMonitor : public Component, public android::MessageReceiver {
public:
    static DataSyncMonitor* Instance() { return instance_.Get(); }

    void Awake() override;

    bool IsFBConnected();
    void FBConnect();
    // Both cover the screen with the loading panel until the answer; without an Android side
    // they do nothing at all.
    void UploadRecordData();
    void LoadRecordData();

    // Where the uploaded record comes from: the progress store installs its sync record at
    // start-up. Until then there is nothing to upload.
    static void SetRecordSource(std::function<std::string()> recordString);

    // Messages from the Android side.
    void OnFBConnected();
    void OnUploadComplete(const std::string& flag);
    void OnLoadComplete(const std::string& record);
    void OnAppExit();

    bool ReceiveAndroidMessage(std::string_view method, const std::string& text) override;

private:
    JavaTarget Target() const;
    static void StartLoading();
    static void EndLoading();

    std::optional<JavaClass> activityClass;
    static inline Weak<DataSyncMonitor> instance_;
    static inline std::function<std::string()> recordSource_;
};

}  // namespace bm
