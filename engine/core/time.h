#pragma once
// The game clock: scaled and unscaled time, the time scale, frame count and the fixed step.
// The world advances it; nothing reads the system clock directly, so tests and headless runs
// control time completely.

namespace bm {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest frame the world accepts; a longer stall is cut so physics does not spiral.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return inFixedStep_ ? fixedTime_ : time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double fixedTime() { return fixedTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Real time since start-up; on the game clock this is the unscaled time.
    static double realtimeSinceStartup() { return unscaledTime_; }
    static long frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class World;
    static void Reset();

    static inline float timeScale_ = 1;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline long frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

inline void Time::Reset() {
    timeScale_ = 1;
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace bm
