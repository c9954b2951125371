#pragma once
// The booster: a click starts a 20-second boost, free while free boosts are left and otherwise
// after a rewarded video. While a boost runs, thirty taps a second flow into the stage, paid out
// frame by frame as the countdown runs down, and its label counts the seconds.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

#include <string>

namespace bm {

class Text;

class BoosterButton : public Component {
public:
    static constexpr int COUNT_DOWN_SECONDS = 20;
    static constexpr int COUNT_PER_SECOND = 30;
    static constexpr int BOOST_COINS = 200;
    static constexpr double CLICK_TIME_LIMIT = 2.0;

    Weak<Text> boostText;
    Weak<Text> speedText;
    Weak<Text> coinText;
    Weak<GameObject> upgradeMark;
    Weak<Text> upgradeText;
    Weak<GameObject> freeText;
    Weak<GameObject> videoImage;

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

    void OnBoosterClicked();
    void SetIsFromGuide(bool fromGuide) { isFromGuide = fromGuide; }
    void UpdateButton();
    void LoadAd();
    void OnVideoReward(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>&) {}
    void OnVideoClosed(const AppEvent<>& e);

    bool isAdClick() const { return isAdClick_; }

private:
    void ShowSpeed();

    bool isBoosting = false;
    bool isSpeeding = false;
    float countDownTime = 0;
    int heartCount = 0;
    bool isFromGuide = false;
    double clickLastTime = -1;
    bool isAdClick_ = false;
    bool isRewarded = false;
    bool listening_ = false;
};

}  // namespace bm
