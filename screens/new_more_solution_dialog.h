#pragma once
// The countdown variant of the continue page: an 8-second ring that runs out into the plain
// result page, the hint video, and 200 coins as a third way into the community view.

#include <memory>

#include "engine/core/object.h"
#include "screens/more_solution_dialog2_base.h"
#include "screens/new_more_solution_dialog_context.h"

namespace bm {

class Sequence;
class UiImage;

class NewMoreSolutionDialog : public ContinuePage<NewMoreSolutionDialogContext> {
public:
    static constexpr const char* kName = "NewMoreSolutionDialog";
    static constexpr float MaxCountDownTime = 8.0f;
    static constexpr int COST_COINS = 200;

    Weak<UiImage> countDownImage;  // a radial fill

    void Fields(FieldReader& f) override;
    void Show() override;
    void Update() override;
    void OnDestroy() override;

    void OnVideoButtonClicked();
    void OnUseCoinButtonClicked();
    void OnShopDialogClosed(const AppEvent<>& e);

    float CountDownTime() const { return countDownTime; }
    bool IsCountDownStopped() const { return isCancled; }

private:
    void PlayEntrance();
    void StopPulse();
    void BeforeHandOver() override;
    int Style() const { return dialogContext ? dialogContext->Style : 0; }

    float countDownTime = MaxCountDownTime;
    bool isCancled = false;
    // The countdown was running when this dialog sent the player to the coin shop.
    bool videoShown_ = false;
    bool listeningToShop_ = false;
    std::shared_ptr<Sequence> sequence;  // the video button's pulse
};

}  // namespace bm
