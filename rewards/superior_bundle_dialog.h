#pragma once
// The bundle offer: no interstitials, the two fire balls, 500 coins now and 500 every later
// day, for one real-money purchase. Modal while it is open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/modal_pause.h"

namespace bm {

class ParticleSystem;
class RectTransform;
class Sequence;
class Tween;

class SuperiorBundleDialog : public Dialog {
public:
    static constexpr const char* kName = "SuperiorBundleDialog";

    Weak<RectTransform> dialogContainer;
    std::vector<Weak<ParticleSystem>> particleSystems;
    Weak<RectTransform> flashShadow;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }
    void OnPayButtonClick();
    void OnPaySuccess(const AppEvent<std::string>& e);

private:
    void StopListening();

    std::shared_ptr<Tween> tweener;
    std::shared_ptr<Sequence> flashTweener;
    float startFlashShadowX = 0;
    ModalPause pause_;
    bool listening_ = false;
};

}  // namespace bm
