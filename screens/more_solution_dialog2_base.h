#pragma once
// What the continue pages share: the level label, the star row, the hint-video button with its
// ready and loading images, the hint placement's events, and the hand-over to the result page.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/win_page_dialog_context.h"

namespace bm {

class GameObject;
class RectTransform;
class StarArea;
class Text;
class Tween;
class UiImage;

// The widgets of a continue page.
struct ContinuePageView {
    Weak<Text> levelText;
    Weak<StarArea> starArea;
    Weak<Button> videoButton;
    Weak<GameObject> videoReadyImage;
    Weak<GameObject> videoLoadingImage;
    Weak<UiImage> panelArea;  // the dimming panel behind the page
    Weak<RectTransform> normalContainer;
    Weak<RectTransform> buttonAreaContainer;
    Weak<Button> continueBtn;

    void Fields(FieldReader& f);
    // "Level 25" for the level's order; a star count of 0 hides the row.
    void ShowLevel(int order, bool upperCase);
    void ShowStars(int stars);
    void SetVideoState(bool loaded);
    // The dimming panel fades in from clear on real time.
    std::shared_ptr<Tween> FadeInPanel(float alpha, float seconds);
};

// Shows the hint video when it can be shown now; else asks for one and says so in a toast.
bool ShowHintVideo();
bool IsHintVideoReady();
// The player's press on a continue page, with the level.
void TrackContinueClick(const char* clickName);
// A stand-in for a page opened without its record: the current level, no stars.
WinPageDialogContext PlainWinContext();
// Opens "WinPageDialog" with the context a continue page carried.
void OpenResultPage(WinPageDialogContext context);

// A continue page: a dialog over a won level that the back key cannot close and that leads on
// to the result page exactly once, with or without the community view.
template <class C>
class ContinuePage : public TypedDialog<C> {
public:
    ContinuePageView view;

    void Fields(FieldReader& f) override { view.Fields(f); }
    bool Closable() const override { return false; }

    void OnSkipButtonClicked() {
        ContinueToResultPage(false);
        TrackContinueClick("continue_no_thxs");
    }

    void OnHintVideoLoaded(const AppEvent<>&) { view.SetVideoState(true); }
    void OnHintVideoReward(const AppEvent<std::string>&) { isRewarded = true; }
    // Every close of the hint video ends the page; only a rewarded one opens the community view.
    void OnHintVideoClosed(const AppEvent<>&) {
        if (isRewarded) {
            isRewarded = false;
            if (view.videoButton) view.videoButton->gameObject()->SetActive(false);
            ContinueToResultPage(true);
        } else {
            if (view.videoButton) view.videoButton->SetInteractable(false);
            ContinueToResultPage(false);
        }
    }

    void OnDestroy() override {
        if (!listening_ || !Reg::exists()) return;
        listening_ = false;
        auto& bus = Reg::Get().EventDispatcher;
        bus.RemoveEventListener(EventName::HINT_VIDEO_REWARDED, this,
                                &ContinuePage::OnHintVideoReward);
        bus.RemoveEventListener(EventName::HINT_VIDEO_LOADED, this,
                                &ContinuePage::OnHintVideoLoaded);
        bus.RemoveEventListener(EventName::HINT_VIDEO_CLOSED, this,
                                &ContinuePage::OnHintVideoClosed);
    }

    bool IsRewarded() const { return isRewarded; }

protected:
    void ListenToHintVideo() {
        auto& bus = Reg::Get().EventDispatcher;
        bus.AddEventListener(EventName::HINT_VIDEO_REWARDED, this,
                             &ContinuePage::OnHintVideoReward);
        bus.AddEventListener(EventName::HINT_VIDEO_LOADED, this, &ContinuePage::OnHintVideoLoaded);
        bus.AddEventListener(EventName::HINT_VIDEO_CLOSED, this, &ContinuePage::OnHintVideoClosed);
        listening_ = true;
    }

    // Closes the page and opens the result page with the carried context; later calls (a video
    // closing in the frame the player declined) find the page already handed on.
    void ContinueToResultPage(bool showGameCenter) {
        if (handedOn_) return;
        handedOn_ = true;
        BeforeHandOver();
        WinPageDialogContext context =
            this->dialogContext ? this->dialogContext->WinContext : PlainWinContext();
        this->Close();
        context.ShowGameCenter = showGameCenter;
        OpenResultPage(std::move(context));
    }
    virtual void BeforeHandOver() {}

    bool isRewarded = false;

private:
    bool handedOn_ = false;
    bool listening_ = false;
};

}  // namespace bm
