#pragma once
// What the two revive dialogs of challenge mode share: the free first revive of an
// installation, the revive for a rewarded video, the video button's state and pulse, the slide
// of their areas into place, and their reports. The back key does not close them.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "framework/events/app_event_dispatcher.h"
#include "framework/events/event_name.h"

namespace bm {

class AppHintRewardAd;
class Button;
class GameObject;
class RectTransform;
class Sequence;
class Text;
class UiImage;

// Registers or removes the owner's handlers for both revive placements' video events.
template <class D>
void ListenToReviveVideos(AppEventDispatcher& bus, D* owner, bool on) {
    const char* const loaded[] = {EventName::CHALLENGE_CONTINUE_VIDEO_LOADED,
                                  EventName::CHALLENGE_CONTINUE2_VIDEO_LOADED};
    const char* const rewarded[] = {EventName::CHALLENGE_CONTINUE_VIDEO_REWARDED,
                                    EventName::CHALLENGE_CONTINUE2_VIDEO_REWARDED};
    const char* const closed[] = {EventName::CHALLENGE_CONTINUE_VIDEO_CLOSED,
                                  EventName::CHALLENGE_CONTINUE2_VIDEO_CLOSED};
    for (int i = 0; i < 2; ++i) {
        if (on) {
            bus.AddEventListener(loaded[i], owner, &D::OnVideoLoaded);
            bus.AddEventListener(rewarded[i], owner, &D::OnVideoRewarded);
            bus.AddEventListener(closed[i], owner, &D::OnVideoClosed);
        } else {
            bus.RemoveEventListener(loaded[i], owner, &D::OnVideoLoaded);
            bus.RemoveEventListener(rewarded[i], owner, &D::OnVideoRewarded);
            bus.RemoveEventListener(closed[i], owner, &D::OnVideoClosed);
        }
    }
}

// After a rewarded revive video: the retry count is held below the interstitial's threshold, so
// the next fresh start shows none at once.
void HoldChallengeRetryCountAfterVideo();

template <class T>
class ChallengeReviveDialog : public TypedDialog<T> {
public:
    static constexpr const char* Tag = "continue";

    Weak<RectTransform> panelArea;
    Weak<RectTransform> navBarTransform;
    Weak<RectTransform> topAreaContainer;
    Weak<RectTransform> middleAreaContainer;
    Weak<RectTransform> buttonAreaContainer;
    Weak<Button> backBtn;
    Weak<Button> watchVideoBtn;
    Weak<GameObject> videoImage;
    Weak<GameObject> watchVideoLoading;
    Weak<Text> watchVideoTxt;
    Weak<Button> noBtn;
    Weak<GameObject> reviveGuideMask;

    void Fields(FieldReader& f) override;
    bool Closable() const override { return false; }
    void OnDestroy() override;

    void OnVideoButtonClick();
    // Nothing while the free revive is on offer; else the run ends and the challenge starts
    // again at its chapter with full tries.
    void OnNoButtonClicked();
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);

    bool IsShowReviveFirstTime() const { return isShowReviveFirstTime; }

protected:
    // The challenge whose tries a revive adds to.
    virtual int ChallengeId() const = 0;
    // Adds the tries, closes and tells the level or the run to go on.
    // byVideo: the revive a watched video earned, not the free first one.
    virtual void Revive(bool byVideo) = 0;
    virtual AppHintRewardAd& Placement() const;

    // The common start of Show: the free revive, the video state, the slide-in, the buttons'
    // listeners and the bus events.
    void ShowCommon();
    void UpdateVideoStat(bool available);
    void KillPulse();
    void ReportUseVideo();
    // Full tries again, the run's score kept as best when higher and then zeroed.
    void EndRun();
    void KillTweener();

    bool isClickVideoBtn = false;
    bool shownWatchADLoading = false;
    bool isRewarded = false;
    bool isShowReviveFirstTime = false;

private:
    void CheckFreeRevive();
    void PlayShowAnimation();
    void Listen(bool on);

    std::shared_ptr<Sequence> tweener;
    std::shared_ptr<Sequence> videoBtnAnim;
    bool listening = false;
};

}  // namespace bm
