#pragma once
// The arcade's countdown bar for the current target: the filled share shows the time left, the
// bar turns red and pulses once the time is low, and it stops at 0 showing the time-out text.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine_event.h"
#include "engine/core/object.h"

namespace bm {

class FrameTimer;
class Sequence;
class Text;
class UiImage;

class TimerProgress : public Component {
public:
    Weak<FrameTimer> frameTimer;
    // A filled image: its fill amount is the share of the time left.
    Weak<UiImage> scrollerBar;
    Weak<UiImage> fillImage;
    Weak<Text> timeoutText;

    // The remaining seconds, on every clock tick.
    EngineEvent<float> OnTimeChanged;
    EngineEvent<> OnFrameChanged;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(float total, float current, float fadeTime);
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsRunning() const;
    bool IsPaused() const;
    void AppendTime(float seconds);
    void UpdateNow();

    float TotalTime() const { return totalTime; }
    float CurrentTime() const { return currentTime; }
    float StartFadeTime() const { return startFadeTime; }
    // The warning pulse is playing.
    bool IsWarning() const;

private:
    void OnTick(float deltaTime, float step);
    void OnStep(float step);
    void UpdateProgress();
    void WarningOn();
    void WarningOff();

    float totalTime = 1;
    float currentTime = 0;
    float startFadeTime = 0;
    std::shared_ptr<Sequence> tweener;
};

}  // namespace bm
