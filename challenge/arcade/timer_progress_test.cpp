// The arcade's countdown bar on its fixed-step clock: the share of time left, the red pulsing
// warning, the stop at exactly 0 with the time-out text, and game time that a dialog freezes.
#include "challenge/arcade/timer_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "challenge/arcade/frame_timer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/engine_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

// Builds a bar with its own clock and records the remaining times it reports, so the tests can
// check both the display and what a listener hears.
class TimerProgressTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* bar = GameObject::Create("TimerBar");
        // The bar stays inactive until its references are set, because Awake subscribes to the
        // clock through frameTimer and would skip a null one.
        bar->SetActive(false);
        clock = bar->AddComponent<FrameTimer>();
        clock->ChangeFrameTime(0.02f);
        fill = bar->AddComponent<UiImage>();
        GameObject* text = GameObject::Create("TimeoutText");
        text->transform().SetParent(&bar->transform());
        timeout = text->AddComponent<Text>();
        progress = bar->AddComponent<TimerProgress>();
        progress->frameTimer = clock;
        // One image serves as both bar and fill, so the share and the color are read from the same
        // object.
        progress->scrollerBar = fill;
        progress->fillImage = fill;
        progress->timeoutText = timeout;
        bar->SetActive(true);
        progress->OnTimeChanged.AddListener(this, &TimerProgressTest::OnTime);
    }
    void OnTime(float remaining) { reported.push_back(remaining); }

    FrameTimer* clock = nullptr;
    UiImage* fill = nullptr;
    Text* timeout = nullptr;
    TimerProgress* progress = nullptr;
    std::vector<float> reported;
};

TEST_F(TimerProgressTest, TheBarShowsTheShareLeftAndTurnsRedAtTheWarningLine) {
    progress->Init(10, 10, 3.3f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_FALSE(progress->IsRunning()) << "Init leaves the clock stopped";
    // A second passes without Play, and the time must still be 10.
    StepSeconds(1, 0.05f);
    EXPECT_FLOAT_EQ(progress->CurrentTime(), 10);

    progress->Play();
    // Four of ten seconds leave 6, a share of 0.6 and still above the warning line of 3.3.
    StepSeconds(4, 0.05f);
    EXPECT_NEAR(progress->CurrentTime(), 6, 1e-3f);
    EXPECT_NEAR(fill->fillAmount, 0.6f, 1e-3f);
    EXPECT_EQ(fill->color, Color::White());
    EXPECT_FALSE(progress->IsWarning());
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), progress->CurrentTime());

    // Three more seconds leave 3, now below 3.3.
    StepSeconds(3, 0.05f);
    EXPECT_TRUE(progress->IsWarning());
    EXPECT_NE(fill->color, Color::White());
    float largest = 1;
    // Twenty steps of 0.05 s cover 1 s, more than two pulses of 0.45 s, so the samples come near
    // the peak of 1.15.
    for (int i = 0; i < 20; ++i) {
        Step(1, 0.05f);
        largest = std::max(largest, progress->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "the bar pulses";

    // The next target's full bar is white again.
    progress->Init(8, 8, 2.64f);
    // The new time of 8 is above its warning line of 2.64, so Init alone must end the pulse and
    // restore color and scale.
    EXPECT_FALSE(progress->IsWarning());
    EXPECT_EQ(fill->color, Color::White());
    EXPECT_FLOAT_EQ(progress->transform().localScale().x, 1);
}

TEST_F(TimerProgressTest, TheTimeStopsAtExactlyZeroAndShowsTheTimeoutText) {
    progress->Init(1, 1, 0.33f);
    EXPECT_FALSE(timeout->gameObject()->activeSelf());
    progress->Play();
    // One second is not a whole number of 0.03 s frames: the 34th reaches 1.02 s, so the last tick
    // overshoots and the clamp to 0 is put to the test.
    StepSeconds(1.5f, 0.03f);
    EXPECT_EQ(progress->CurrentTime(), 0);
    EXPECT_EQ(fill->fillAmount, 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 0) << "the controller hears exactly 0";
    EXPECT_TRUE(timeout->gameObject()->activeSelf());
    // A further second must add no reports, which shows that the clock went dead at 0 and did not
    // keep repeating it.
    size_t heard = reported.size();
    StepSeconds(1, 0.03f);
    EXPECT_EQ(reported.size(), heard) << "the clock no longer advances";

    // Time given back never exceeds the full time.
    progress->Init(5, 1, 1.65f);
    EXPECT_FALSE(timeout->gameObject()->activeSelf());
    // 1 + 10 is cut to the total of 5, and the negative amount after it changes nothing.
    progress->AppendTime(10);
    EXPECT_FLOAT_EQ(progress->CurrentTime(), 5);
    progress->AppendTime(-2);
    EXPECT_FLOAT_EQ(progress->CurrentTime(), 5);
}

// Checks two separate ways to hold the clock: a time scale of 0 makes the frame's delta 0, which
// Advance turns away, while Pause sets the clock's own flag with time still running.
TEST_F(TimerProgressTest, AFrozenGameTimeAndAPauseHoldTheClock) {
    progress->Init(10, 10, 3.3f);
    progress->Play();
    Time::SetTimeScale(0);
    StepSeconds(2, 0.05f);
    EXPECT_FLOAT_EQ(progress->CurrentTime(), 10);
    Time::SetTimeScale(1);
    progress->Pause();
    StepSeconds(2, 0.05f);
    EXPECT_FLOAT_EQ(progress->CurrentTime(), 10);
    EXPECT_TRUE(progress->IsPaused());
    progress->Resume();
    // One second after Resume the time is 9, so neither of the held spells was counted.
    StepSeconds(1, 0.05f);
    EXPECT_NEAR(progress->CurrentTime(), 9, 1e-3f);
}

TEST_F(TimerProgressTest, TheClockStepsNoShorterThanItsSmallestStep) {
    int steps = 0;
    struct Counter {
        int* count;
        void On(float) { ++*count; }
    } counter{&steps};
    clock->onFrameUpdated.AddListener(&counter, &Counter::On);
    // The requested 0.001 s is raised to MinFrameTime, so a 0.05 s frame gives 5 steps, not 50.
    clock->ChangeFrameTime(0.001f);
    clock->Play();
    Step(1, 0.05f);
    EXPECT_EQ(steps, 5) << "steps of 0.01 s";
    clock->ChangeFrameTime(0.02f);
    // A stopped clock must add no steps, even with a valid step length.
    clock->Stop();
    Step(1, 0.05f);
    EXPECT_EQ(steps, 5);
    // The counter lives on this test's stack, so it is removed before it goes out of scope and
    // leaves the clock a dangling listener.
    clock->onFrameUpdated.RemoveListener(&counter, &Counter::On);
}

}  // namespace
}  // namespace bm
