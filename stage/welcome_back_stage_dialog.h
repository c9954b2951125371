#pragma once
// The welcome-back fans offer of the stage home screen: fans for the time the app was closed,
// claimed as they are or doubled by a video. Its statics decide whether to offer, and give the
// quit path and the app-exit message the next offer's ceiling for the Android side.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"
#include "framework/events/app_event.h"

namespace bm {

class Button;
class CanvasGroup;
class Component;
class GameObject;
class Text;
class Tween;

struct WelcomeBackStageDialogContext : DialogContext {
    float heartsCount = 0;

    WelcomeBackStageDialogContext() = default;
    explicit WelcomeBackStageDialogContext(float hearts) : heartsCount(hearts) {}
};

class WelcomeBackStageDialog : public TypedDialog<WelcomeBackStageDialogContext> {
public:
    static constexpr const char* kName = "WelcomeBackStageDialog";
    static constexpr float kOfferDelay = 2.5f;

    // Fans per tap for every 10 s away, for at most an hour; nothing under ten minutes away.
    static float GetWelcomeBackRewardHearts();
    // The largest offer: fans per tap x 3600 / 10 (an absence counts for at most one hour).
    // 0 in a scene without a stage store (the classic home, a level).
    static float GetWelcomeBackMaxRewardHearts();
    // Above 1e9 in millions with "M", above 1e6 in thousands with "K", else grouped whole fans.
    static std::string ConvertHeartsAmountToString(float heartsCount);
    // Schedules the offer under owner when this absence has not been offered yet; true then.
    static bool ShowDialog(Component* owner);
    static std::int64_t GetLastShowTime();
    static void SetLastShowTime(std::int64_t time);

    Weak<GameObject> dialogContainer;
    Weak<Button> watchADButton;
    Weak<GameObject> watchADButtonLoading;
    Weak<GameObject> videoImage;
    Weak<GameObject> hearts;
    Weak<Text> initCountText;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnClaimClicked();
    void OnVideoClicked();
    void OnCloseClicked();

    float initReward() const { return initReward_; }
    bool paid() const { return paid_; }

private:
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void OnCoinsAnimEnd(const AppEvent<>& e);
    void Pay(float fans);
    void PlayClaimAnim(float fans);

    float initReward_ = 0;
    bool hasReward = false;
    bool shownWatchADLoading = false;
    bool isRewarded = false;
    bool isClickVideoBtn = false;
    bool resumeTimeOnClose = false;
    // Set once fans are on their way: claim and video then pay nothing more.
    bool paid_ = false;
    bool closing_ = false;
    std::shared_ptr<Tween> popIn;
    bool listening_ = false;
};

}  // namespace bm
