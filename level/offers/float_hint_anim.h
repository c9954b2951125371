#pragma once
// The floating hint bubble: it flies into its place on the bar, then offers the hint for ten
// seconds of real time while a ring runs down and the bubble beats: free on the easy levels, for
// a top-hint video when one is ready, otherwise for coins. It leaves by itself.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class Button;
class GameObject;
class RectTransform;
class Sequence;
class Text;
class Tween;
class UiImage;

class FloatHintAnim : public Component {
public:
    static constexpr float CountDownTime = 10;
    static constexpr int kHintCoins = 100;

    Weak<GameObject> container;
    Weak<UiImage> countDownImage;
    Weak<UiImage> innerImage;
    Weak<UiImage> lightBgImage;
    Weak<UiImage> hintImage;
    Weak<UiImage> coinImage;
    Weak<Text> text;
    Weak<Text> cointText;
    Weak<RectTransform> target;
    Weak<Button> clickArea;
    Weak<GameObject> particle;
    Weak<GameObject> hintButton;
    std::string videoSprite;
    std::string coinSprite;

    bool countDownActive = false;
    double startTime = 0;
    std::shared_ptr<Tween> sequence;
    std::shared_ptr<Sequence> heartSequence;
    std::function<void()> clickCallback;
    bool isHintFree = false;
    bool isRegisterAd = false;
    bool isRewarded = false;
    // This bubble showed the video now playing, so its results are this bubble's to answer.
    bool isClickVideoBtn = false;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;

    void StartAnim(bool isFree);
    // Leaves: the parts fade and shrink, then the bubble is gone. Runs once.
    void StopAnim();
    void RegisterClickListener(std::function<void()> callback) {
        clickCallback = std::move(callback);
    }
    void OnButtonClicked();
    void OnVideoClicked();
    void OnVideoReward(const AppEvent<std::string>& evt);
    void OnVideoClosed(const AppEvent<>& evt);
    bool IsLeaving() const { return leaving_; }

private:
    void StartCountDown();
    void StartBeat();
    bool leaving_ = false;
};

}  // namespace bm
