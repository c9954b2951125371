/*
 * Drives both kinds of timer by stepping the world by hand and watching flags and counters that
 * the tasks change. The tasks capture locals by reference, so they are stepped through or dropped
 * before those locals go out of scope. Together the tests cover timing, loss of the owner, a
 * stopped time scale, failing tasks and a null owner.
 */
#include "framework/timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

// Adds nothing to Component; it only gives the timers something to belong to.
class Owner : public Component {};

class TimerTest : public GameFixture {
protected:
    Owner* MakeOwner() { return GameObject::Create("Owner")->AddComponent<Owner>(); }
};

TEST_F(TimerTest, TaskRunsOnceAfterItsDelayNeverInsideSchedule) {
    const std::pair<const char*, bool> kinds[] = {{"game time", false}, {"real time", true}};
    for (auto& [what, realtime] : kinds) {
        SCOPED_TRACE(what);
        Owner* owner = MakeOwner();
        int runs = 0;
        // Both methods have the same signature, so one pointer lets the same checks run for either
        // kind.
        auto schedule = realtime ? &Timer::ScheduleRealtime : &Timer::Schedule;
        schedule(
            0, [&] { ++runs; }, owner);
        // Even a zero delay waits for the next step.
        EXPECT_EQ(runs, 0);
        Step();
        EXPECT_EQ(runs, 1);
        schedule(
            0.5f, [&] { ++runs; }, owner);
        // 0.45 seconds is short of the 0.5 delay, and the further 0.1 takes it past. The last full
        // second shows that the task does not repeat.
        StepSeconds(0.45f);
        EXPECT_EQ(runs, 1);
        StepSeconds(0.1f);
        EXPECT_EQ(runs, 2);
        StepSeconds(1);
        EXPECT_EQ(runs, 2);
    }
}

TEST_F(TimerTest, TaskIsDroppedWithItsOwner) {
    const std::pair<const char*, bool> ends[] = {{"owner destroyed", true},
                                                 {"owner's object deactivated", false}};
    for (auto& [what, destroy] : ends) {
        SCOPED_TRACE(what);
        for (bool realtime : {false, true}) {
            Owner* owner = MakeOwner();
            GameObject* object = owner->gameObject();
            bool ran = false;
            (realtime ? &Timer::ScheduleRealtime : &Timer::Schedule)(
                0.2f, [&] { ran = true; }, owner);
            // One step is taken with the task pending, so the owner ends while the wait is under
            // way.
            Step();
            if (destroy)
                Destroy(object);
            else
                object->SetActive(false);
            StepSeconds(0.1f);
            // Switching the object back on shows that deactivation drops the task for good and
            // does not merely pause it. The second that follows is well past the 0.2 delay.
            if (!destroy) object->SetActive(true);
            StepSeconds(1);
            EXPECT_FALSE(ran);
        }
    }
}

TEST_F(TimerTest, AtTimeScaleZeroGameTimeWaitsAndRealTimeRunsOnTime) {
    Owner* owner = MakeOwner();
    bool scaled = false, real = false;
    Timer::Schedule(
        0.5f, [&] { scaled = true; }, owner);
    Timer::ScheduleRealtime(
        0.5f, [&] { real = true; }, owner);
    // Set after scheduling, so it affects waits that have already begun.
    Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1);
    // The five frozen seconds counted for nothing in game time, so the task still needs its whole
    // 0.5 seconds.
    StepSeconds(0.6f);
    EXPECT_TRUE(scaled);
}

TEST_F(TimerTest, AFailingTaskEndsOnlyItself) {
    Owner* owner = MakeOwner();
    bool after = false;
    Timer::Schedule(
        0, [] { throw std::runtime_error("boom"); }, owner);
    // Same owner and same delay as the throwing task, so both are due in the one step below.
    Timer::Schedule(
        0, [&] { after = true; }, owner);
    Step();
    EXPECT_TRUE(after);
    EXPECT_TRUE(Logged("a scheduled task failed: boom"));
}

TEST_F(TimerTest, NoOwnerSchedulesNothing) {
    EXPECT_EQ(Timer::Schedule(
                  0, [] {}, nullptr),
              0u);
}

}  // namespace
}  // namespace bm
