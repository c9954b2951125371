#pragma once
// The scene component through which every ad call goes out to the Java ad layer and on which the
// Android side's ad messages arrive (by view id), together with the recorder control, the
// remote-configuration refresh and the upload-finished messages.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "android/message_receiver.h"
#include "engine/core/component.h"
#include "platform/java_class.h"

namespace bm {

class AndroidAdBridge : public Component, public android::MessageReceiver {
public:
    using Action = std::function<void()>;

    // The bridge that woke last; null when none lives.
    static AndroidAdBridge* Instance() { return instance_.Get(); }

    void Awake() override;

    // Calls to the Java ad layer; nothing, false or no text while the class is not bound.
    void LoadAd(int viewId);
    void ShowAd(int viewId);
    bool IsAdLoaded(int viewId);
    bool IsAdLoadedWhenShow(int viewId);
    bool IsLoadAdOnVideoClose(int viewId);
    std::optional<std::string> GetTransferFlowAds();
    void logMsg(const std::string& msg);

    // One action per view id and kind; a later registration replaces an earlier one.
    void RegisterAdLoaded(int viewId, Action action) {
        adLoadedActions[viewId] = std::move(action);
    }
    void RegisterAdRewarded(int viewId, Action action) {
        adRewardedActions[viewId] = std::move(action);
    }
    void RegisterAdClicked(int viewId, Action action) {
        adClickedActions[viewId] = std::move(action);
    }
    void RegisterAdClosed(int viewId, Action action) {
        adClosedActions[viewId] = std::move(action);
    }
    void RegisterAdFailure(int viewId, Action action) {
        adFailureActions[viewId] = std::move(action);
    }

    // Messages from the Android side.
    void OnAdLoaded(const std::string& viewId) { Run(adLoadedActions, "OnAdLoaded", viewId); }
    void OnAdRewarded(const std::string& viewId) { Run(adRewardedActions, "OnAdRewarded", viewId); }
    void OnAdClicked(const std::string& viewId) { Run(adClickedActions, "OnAdClicked", viewId); }
    void OnAdClosed(const std::string& viewId) { Run(adClosedActions, "OnAdClosed", viewId); }
    void OnAdFailure(const std::string& viewId) { Run(adFailureActions, "OnAdFailure", viewId); }
    void OnVideoShown() {}
    void OnVideoClosed() {}
    void PauseRecord();
    void ResumeRecord();
    void StopRecord();
    void OnReUpdate();
    void OnVideoUploaded();

    bool ReceiveAndroidMessage(std::string_view method, const std::string& text) override;

private:
    void Run(const std::map<int, Action>& actions, const char* message, const std::string& text);
    JavaTarget Target() const;

    std::optional<JavaClass> adBridgeClass;
    std::map<int, Action> adLoadedActions;
    std::map<int, Action> adRewardedActions;
    std::map<int, Action> adClickedActions;
    std::map<int, Action> adClosedActions;
    std::map<int, Action> adFailureActions;

    static inline Weak<AndroidAdBridge> instance_;
};

// The decimal view id of an ad message; nothing for any other text.
std::optional<int> ParseViewId(const std::string& text);

}  // namespace bm
