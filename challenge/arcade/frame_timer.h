#pragma once
// A clock that advances in fixed steps on game time, so a modal dialog's time scale of 0 stops
// it; the arcade's countdown bar runs on it.

#include "engine/core/component.h"
#include "engine/core/engine_event.h"

namespace bm {

class FrameTimer : public Component {
public:
    static constexpr float MinFrameTime = 0.01f;

    // Once per completed step, with the step length.
    EngineEvent<float> onFrameUpdated;
    // Once per advancing frame, with the frame's delta time and the step length.
    EngineEvent<float, float> onTimeUpdated;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;

    virtual void Advance(float deltaTime);

    void Play();
    void Stop();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void SetAliveTo(bool alive) { isAlive = alive; }
    void ChangeFrameTime(float seconds) { frameTime = seconds; }

    float FrameTime() const { return frameTime; }
    bool IsRunning() const { return isRunning; }
    bool IsPaused() const { return isPaused; }

protected:
    virtual void OnFrameUpdated();
    virtual void OnTimeUpdated(float deltaTime);

private:
    bool isRunning = false;
    bool isPaused = false;
    float frameTime = 1.0f;
    float elapsedTime = 0;
    bool isAlive = true;
};

}  // namespace bm
