#pragma once
// The welcome-back fans offer of the stage home screen. For now its two statics, which the quit
// path and the app-exit message use to tell the Android side the next offer's ceiling.

#include <string>

namespace bm {

class WelcomeBackStageDialog {
public:
    // The largest offer: fans per tap x 3600 / 10 (an absence counts for at most one hour).
    // 0 in a scene without a stage store (the classic home, a level).
    static float GetWelcomeBackMaxRewardHearts();
    // Above 1e9 in millions with "M", above 1e6 in thousands with "K", else grouped whole fans.
    static std::string ConvertHeartsAmountToString(float heartsCount);
};

}  // namespace bm
