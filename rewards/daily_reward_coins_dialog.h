#pragma once
// The daily coin notice: the bundle owner's coins of the day and the coins of a purchase. The
// coins are the player's from the moment it shows; its buttons fly them to the counter.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "rewards/modal_pause.h"
#include "rewards/reward_notice_contexts.h"

namespace bm {

class ParticleSystem;
class RectTransform;
class Text;
class Tween;
class UiImage;

class DailyRewardCoinsDialog : public TypedDialog<DailyRewardCoinsDialogContext> {
public:
    static constexpr const char* kName = "DailyRewardCoinsDialog";
    static constexpr bool kNeedsContext = true;

    Weak<RectTransform> dialogContainer;
    Weak<Text> coinsAmount;
    Weak<UiImage> coins;
    Weak<ParticleSystem> particleSystem;

    bool NeedsContext() const override { return kNeedsContext; }
    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCollectButtonClick();
    void OnCloseClicked() { OnCollectButtonClick(); }

private:
    int Coin() const { return dialogContext ? dialogContext->Coin : 0; }

    std::shared_ptr<Tween> tweener;
    ModalPause pause_;
    bool flown_ = false;
};

}  // namespace bm
