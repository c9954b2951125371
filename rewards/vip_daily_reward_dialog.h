#pragma once
// The VIP reward notice: the weekly subscriber's coins of the day, and the first reward of a
// bundle or subscription purchase with the VIP stickman. Paid the moment it shows; its buttons
// fly the coins and close it a second later. Leaves the time scale alone.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "rewards/reward_notice_contexts.h"

namespace bm {

class ParticleSystem;
class RectTransform;
class Text;
class Tween;
class UiImage;

class VIPDailyRewardDialog : public TypedDialog<VIPDailyRewardDialogContext> {
public:
    static constexpr const char* kName = "VIPDailyRewardDialog";
    static constexpr bool kNeedsContext = true;

    Weak<RectTransform> dialogContainer;
    Weak<GameObject> coinRewardContainer;
    Weak<Text> coinsText;
    Weak<UiImage> coinImage;
    Weak<ParticleSystem> coinParticleSystem;
    Weak<GameObject> mulitpleRewardContainer;
    Weak<Text> mulitpleRewardCoinText;
    Weak<UiImage> mulitpleRewardCoinImage;
    std::vector<Weak<ParticleSystem>> mulitpleRewardParticleSystems;

    bool NeedsContext() const override { return kNeedsContext; }
    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCollectButtonClick();
    void OnCloseClicked() { OnCollectButtonClick(); }
    bool IsMultipleReward() const { return isMultipleReward; }

private:
    void OnReward();
    int Coin() const { return dialogContext ? dialogContext->Coin : 0; }

    std::shared_ptr<Tween> tweener;
    bool isMultipleReward = false;
    bool isClicked = false;
};

}  // namespace bm
