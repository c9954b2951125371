/*
 * Adds up game time and turns it into fixed steps, then reports the whole frame once. A frame
 * advances the clock only while it is alive, running and not paused.
 */
#include "challenge/arcade/frame_timer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/template/field_reader.h"

namespace bm {

void FrameTimer::Fields(FieldReader& f) {
    f("frameTime", frameTime);
}

void FrameTimer::Update() {
    Advance(Time::deltaTime());
}

void FrameTimer::OnDestroy() {
    onFrameUpdated.RemoveAllListeners();
    onTimeUpdated.RemoveAllListeners();
}

void FrameTimer::Advance(float deltaTime) {
    if (!isAlive || !isRunning || !(deltaTime > 0) || isPaused) return;
    elapsedTime += deltaTime;
    float step = std::max(MinFrameTime, frameTime);
    // The remainder carries over: a 0.05 s frame with 0.02 s steps gives two steps and keeps 0.01
    // s.
    while (elapsedTime >= step) {
        elapsedTime -= step;
        OnFrameUpdated();
    }
    OnTimeUpdated(deltaTime);
}

void FrameTimer::OnFrameUpdated() {
    onFrameUpdated.Invoke(frameTime);
}

void FrameTimer::OnTimeUpdated(float deltaTime) {
    onTimeUpdated.Invoke(deltaTime, frameTime);
}

// Play leaves isAlive alone, so a clock switched off by SetAliveTo(false) stays still until it is
// switched on again.
void FrameTimer::Play() {
    elapsedTime = 0;
    isRunning = true;
    isPaused = false;
}

void FrameTimer::Stop() {
    isRunning = false;
    isPaused = false;
}

}  // namespace bm
