#pragma once
// The countdown ring of the other floating-hint layouts: it runs down over its time of real
// seconds, starting shortly after StartAnim, and then calls back.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Tween;
class UiImage;

class FloatHintProgressAnim : public Component {
public:
    Weak<UiImage> countDownImage;
    bool countDownActive = false;
    float CountDownTime = 6;
    double startTime = 0;
    std::shared_ptr<Tween> sequence;
    std::function<void()> callback;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;

    void StartAnim(std::function<void()> whenDone);
    void StopAnim();
};

}  // namespace bm
