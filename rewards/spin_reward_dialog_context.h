#pragma once
// What a caller hands to the lucky spin wheel: the video placement and analytics tag of its
// spin-again button and how it opens.

#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct SpinRewardDialogContext : DialogContext {
    int ViewId = 0;  // the rewarded-video placement of spin-again; 0 for none
    std::string LogTag;
    bool IsGuideSpin = false;
    bool DisableSpinToBall = false;  // carried along; the wheel does not read it
    bool DisableSpinAgain = false;
    bool PopupWithAnimation = false;

    SpinRewardDialogContext(int viewId, std::string tag, bool isGuideSpin, bool disableSpinToBall,
                            bool popupWithAnimation, std::string from = "")
        : DialogContext(std::move(from)),
          ViewId(viewId),
          LogTag(std::move(tag)),
          IsGuideSpin(isGuideSpin),
          DisableSpinToBall(disableSpinToBall),
          PopupWithAnimation(popupWithAnimation) {}
    // The notification spins: no video placement, no tag.
    explicit SpinRewardDialogContext(bool disableSpinAgain, std::string from = "")
        : DialogContext(std::move(from)), DisableSpinAgain(disableSpinAgain) {}
    // The result page's free guide spin.
    SpinRewardDialogContext(bool disableSpinAgain, bool isGuideSpin, std::string from)
        : DialogContext(std::move(from)),
          IsGuideSpin(isGuideSpin),
          DisableSpinAgain(disableSpinAgain) {}
};

}  // namespace bm
