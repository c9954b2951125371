#pragma once
// The hint button's attention loop: it drops in from above the screen, then bounces with a
// passing streak, pulses its light and wiggles its bulb, over and over on real time; and the
// badge that tells a paid hint from a free one.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class RectTransform;
class Sequence;
class Tween;
class UiImage;

class HintButtonAnim : public Component {
public:
    Weak<RectTransform> hintButton;
    Weak<GameObject> flashShadow;
    Weak<UiImage> hintButtonLightBg;
    Weak<UiImage> hintImage;
    Weak<UiImage> coinImage;
    Weak<UiImage> hintText;
    // Where the drop-in lands; the HUD's layout decides.
    float landingY = -205;

    Weak<UiImage> flashShadowImage;
    float startFlashShadowX = 0;
    float startFlashShadowY = 0;
    float endFlashShadowY = 0;
    std::shared_ptr<Sequence> seq;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    // With bounce, the loop adds the bounce, the streak and its pause.
    void StartAnim(bool bounce);
    void StopAnim();
    // The coin badge for a paid hint, the free label otherwise.
    void ShowCoin(bool coin);

private:
    void StartLoop(bool bounce);
    std::shared_ptr<Tween> dropIn_;
};

}  // namespace bm
