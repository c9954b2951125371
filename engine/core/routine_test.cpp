// Routines and delayed calls: owned by their component, on game time or real time.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class RoutineTest : public EngineFixture {};

// Adds nothing to Component; it only gives routines and delayed calls something to belong to.
struct Owner : Component {};

// The pointer is copied into the coroutine, not the number, so the counter must outlive the
// routine.
Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++*counter;
    }
}

Routine AfterSeconds(bool* done, float seconds, bool realtime) {
    co_await (realtime ? WaitForSecondsRealtime(seconds) : WaitForSeconds(seconds));
    *done = true;
}

// The first wait comes before the first increment, so starting leaves the counter at 0. Three
// steps bring it to 3, and the further steps check that the finished routine has left the
// scheduler.
TEST_F(RoutineTest, RoutineRunsUntilItsFirstWaitAtOnceThenOncePerFrame) {
    Owner* owner = GameObject::Create("o")->AddComponent<Owner>();
    int counter = 0;
    owner->StartRoutine(CountFrames(&counter, 3));
    EXPECT_EQ(counter, 0);
    Step();
    EXPECT_EQ(counter, 1);
    Step(5);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(World::Get().scheduler().size(), 0u);
}

// Each row ends the owner 0.2 s into three waits of 0.5 s, then lets another second pass, long
// enough for any surviving wait to fire.
TEST_F(RoutineTest, DroppedWithTheOwnerNeverRun) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> endOwner;
    };
    const Case cases[] = {
        {"destroyed", [](GameObject* o) { Destroy(o); }},
        {"deactivated", [](GameObject* o) { o->SetActive(false); }},
        {"deactivated and reactivated",
         [](GameObject* o) {
             // The object is active again before the next step, so a check of its activity alone
             // would let the waits go on. Scheduler::OwnerGone also compares the activation epoch.
             o->SetActive(false);
             o->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create("o");
        Owner* owner = o->AddComponent<Owner>();
        bool routineDone = false, callDone = false, realtimeDone = false;
        owner->StartRoutine(AfterSeconds(&routineDone, 0.5f, false));
        owner->Invoke(0.5f, [&] { callDone = true; });
        owner->InvokeRealtime(0.5f, [&] { realtimeDone = true; });
        StepSeconds(0.2f);
        c.endOwner(o);
        StepSeconds(1.0f);
        EXPECT_FALSE(routineDone);
        EXPECT_FALSE(callDone);
        EXPECT_FALSE(realtimeDone);
        EXPECT_EQ(World::Get().scheduler().size(), 0u);
        World::Get().Reset();
    }
}

// Two seconds pass with the scale at 0, enough for the 1 s realtime waits but no progress for the
// scaled ones. These then need their full second of game time once the scale is back at 1; the
// extra 0.1 s leaves room for rounding.
TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeRuns) {
    Owner* owner = GameObject::Create("o")->AddComponent<Owner>();
    bool scaledRoutine = false, realtimeRoutine = false, scaledCall = false, realtimeCall = false;
    owner->StartRoutine(AfterSeconds(&scaledRoutine, 1.0f, false));
    owner->StartRoutine(AfterSeconds(&realtimeRoutine, 1.0f, true));
    owner->Invoke(1.0f, [&] { scaledCall = true; });
    owner->InvokeRealtime(1.0f, [&] { realtimeCall = true; });
    Time::SetTimeScale(0);
    StepSeconds(2.0f);
    EXPECT_TRUE(realtimeRoutine);
    EXPECT_TRUE(realtimeCall);
    EXPECT_FALSE(scaledRoutine);
    EXPECT_FALSE(scaledCall);
    Time::SetTimeScale(1);
    StepSeconds(1.1f);
    EXPECT_TRUE(scaledRoutine);
    EXPECT_TRUE(scaledCall);
}

TEST_F(RoutineTest, AZeroDelayNeverRunsInsideTheCallThatAskedForIt) {
    Owner* owner = GameObject::Create("o")->AddComponent<Owner>();
    bool ran = false;
    // The due time is already reached here, but Scheduler::Ready also asks for a later frame than
    // the one that armed the wait.
    owner->Invoke(0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(RoutineTest, StopRoutineAndWaitUntil) {
    Owner* owner = GameObject::Create("o")->AddComponent<Owner>();
    int counter = 0;
    RoutineHandle h = owner->StartRoutine(CountFrames(&counter, 100));
    Step(2);
    // Stopped after two of its 100 frames, so the counter must stay at 2.
    owner->StopRoutine(h);
    Step(5);
    EXPECT_EQ(counter, 2);

    bool flag = false, done = false;
    // The pointers come in as parameters because those are copied into the coroutine, while
    // captures would stay in the lambda object.
    auto waiter = [](bool* f, bool* d) -> Routine {
        co_await WaitUntil([f] { return *f; });
        *d = true;
    };
    owner->StartRoutine(waiter(&flag, &done));
    Step(3);
    EXPECT_FALSE(done);
    flag = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    GameObject* o = GameObject::Create("o");
    Owner* owner = o->AddComponent<Owner>();
    o->SetActive(false);
    int counter = 0;
    // Handle 0 means nothing was started; the scheduler destroys the coroutine without running its
    // body.
    EXPECT_EQ(owner->StartRoutine(CountFrames(&counter, 1)), 0u);
    EXPECT_TRUE(Logged("inactive"));
}

}  // namespace
}  // namespace bm
