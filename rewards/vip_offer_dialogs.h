#pragma once
// The weekly VIP subscription offer and the no-ads guide beside it. Both stop play while open;
// the subscription's first coins come from the purchase itself (OfferPurchase).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"
#include "framework/events/app_event.h"
#include "rewards/modal_pause.h"

namespace bm {

class Button;
class ParticleSystem;
class RectTransform;
class Sequence;
class Text;
class Tween;

struct VIPDialogContext : DialogContext {
    std::string Source;
    VIPDialogContext(std::string source, std::string from)
        : DialogContext(std::move(from)), Source(std::move(source)) {}
};

// A shine that sweeps across an offer: from its x to the mirrored x, again and again.
std::shared_ptr<Sequence> SweepShine(RectTransform& shine, float wait);

class VIPDialog : public TypedDialog<VIPDialogContext> {
public:
    static constexpr const char* kName = "VipDialog";

    Weak<Text> messageText;
    Weak<Button> closeButton;
    Weak<Button> payButton;
    Weak<RectTransform> flashShadow;
    Weak<RectTransform> dialogContainer;
    std::vector<Weak<ParticleSystem>> particleSystems;
    std::string privacyUrl;  // the app's privacy page, a setting of the template

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseButtonClicked();
    void OnPayButtonClicked();
    void OnRestoreClicked();
    void OpenPrivacy();
    void OnPaySuccess(const AppEvent<std::string>& e);
    void OnPayFailure(const AppEvent<>& e);

    std::string Source() const { return dialogContext ? dialogContext->Source : ""; }

private:
    void SendRecord(const char* eventName) const;
    void StopListening();

    std::shared_ptr<Tween> tweener;
    std::shared_ptr<Sequence> flashTweener;
    ModalPause pause_;
    bool listening_ = false;
};

class NoAdsGuideDialog : public Dialog {
public:
    static constexpr const char* kName = "NoAdsGuideDialog";

    Weak<RectTransform> dialogContainer;
    Weak<RectTransform> flashShadow;
    Weak<RectTransform> bgRectTransform;
    Weak<RectTransform> containerRectTransform;
    Weak<GameObject> vipContainer;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }
    void OnPayVIPClick();
    void OnPayNoAdsButtonClick();
    void OnPaySuccess(const AppEvent<std::string>& e);

private:
    void StopListening();

    std::shared_ptr<Tween> tweener;
    std::shared_ptr<Sequence> flashTweener;
    ModalPause pause_;
    bool listening_ = false;
};

}  // namespace bm
