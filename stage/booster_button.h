#pragma once
// The booster's boost: while it runs, thirty taps a second flow into the stage, paid out frame
// by frame as the countdown runs down, and its label counts the seconds. (The button's click and
// its free boosts and videos come with the stage home screen.)

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class Text;

class BoosterButton : public Component {
public:
    static constexpr int COUNT_DOWN_SECONDS = 20;
    static constexpr int COUNT_PER_SECOND = 30;

    Weak<Text> boostText;
    Weak<Text> speedText;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a boost of the given seconds, replacing a running one.
    void OnBoost(int seconds);
    void OnBoostCountDownStart() { OnBoost(COUNT_DOWN_SECONDS); }
    void OnBoostEvent(const AppEvent<int>& e);
    bool IsBoosting() const { return isBoosting; }
    bool IsSpeeding() const { return isSpeeding; }

private:
    void ShowSpeed();

    bool isBoosting = false;
    bool isSpeeding = false;
    float countDownTime = 0;
    int heartCount = 0;
    bool listening_ = false;
};

}  // namespace bm
