// The order of lifecycle calls that game code relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

// Shared by all recorders, so one list shows the order across components and objects. It outlives
// a single test, which is why SetUp and each table row clear it.
std::vector<std::string> calls;

// Writes "id:Method" into calls for each lifecycle method it overrides, so a whole scenario can be
// compared with a list of strings.
class Recorder : public Component {
public:
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    std::string id;
    // Runs inside Update after that call has been recorded, which lets a row change the world in
    // the middle of a frame.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { calls.push_back(id + ":Awake"); }
    void OnEnable() override { calls.push_back(id + ":OnEnable"); }
    void Start() override { calls.push_back(id + ":Start"); }
    void FixedUpdate() override { calls.push_back(id + ":FixedUpdate"); }
    void Update() override {
        calls.push_back(id + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(id + ":LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ":OnDestroy"); }
};

Recorder* AddRecorder(GameObject* o, std::string id) {
    return o->AddComponent<Recorder>(std::move(id));
}

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }

public:
    // One frame long enough for exactly one fixed step.
    void Frame() { Step(1, 0.02f); }
};

using Calls = std::vector<std::string>;

struct Case {
    const char* name;
    std::function<void(LifecycleTest&)> act;
    Calls expected;
};

// Each row acts on an empty world and names the complete list of calls it must cause, so an extra
// call fails the row just as a missing one does. Rows push "--" themselves to split the list into
// what came before and after a certain moment.
TEST_F(LifecycleTest, OrderOfCallsTable) {
    const Case cases[] = {
        {"added to an active object, then one frame",
         [](LifecycleTest& t) {
             AddRecorder(GameObject::Create("a"), "a");
             t.Frame();
         },
         {"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        {"an inactive object wakes only when activated",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             // Deactivated before the recorder is added, so adding it must not wake it. The frame
             // that follows must record nothing either, which is why the expected list begins with
             // "--".
             o->SetActive(false);
             AddRecorder(o, "a");
             t.Frame();
             calls.push_back("--");
             o->SetActive(true);
             t.Frame();
         },
         {"--", "a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        {"a child under an inactive parent wakes with the parent",
         [](LifecycleTest& t) {
             GameObject* parent = GameObject::Create("p");
             parent->SetActive(false);
             GameObject* child = GameObject::Create("c");
             // The child is never deactivated itself; it is inactive only through its parent, so
             // activating the parent alone must wake both. The expected list pairs Awake with
             // OnEnable for each object, parent first, while Start and the later phases finish for
             // both objects before the next phase begins.
             child->transform().SetParent(&parent->transform());
             AddRecorder(parent, "p");
             AddRecorder(child, "c");
             calls.push_back("--");
             parent->SetActive(true);
             t.Frame();
         },
         {"--", "p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "p:Start", "c:Start",
          "p:FixedUpdate", "c:FixedUpdate", "p:Update", "c:Update", "p:LateUpdate",
          "c:LateUpdate"}},
        {"a disabled component wakes but starts only once enabled",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             o->SetActive(false);
             Recorder* r = AddRecorder(o, "a");
             // Disabled while the object is still inactive, so that activation finds the component
             // already off: Awake runs, but OnEnable, Start and the updates wait for
             // SetEnabled(true).
             r->SetEnabled(false);
             o->SetActive(true);
             t.Frame();
             calls.push_back("--");
             r->SetEnabled(true);
             t.Frame();
         },
         {"a:Awake", "--", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        {"a component added during Update starts next frame",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             Recorder* r = AddRecorder(o, "a");
             t.Frame();
             calls.clear();
             // The new component wakes inside this Update, so b:Awake and b:OnEnable come before
             // a:LateUpdate. It gets no LateUpdate in that frame; its Start comes first in the
             // next one, ahead of both fixed updates.
             r->onUpdate = [](Recorder& self) {
                 self.onUpdate = nullptr;
                 AddRecorder(self.gameObject(), "b");
             };
             t.Frame();
             calls.push_back("--");
             t.Frame();
         },
         {"a:FixedUpdate", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "--", "b:Start",
          "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
          "b:LateUpdate"}},
        {"deactivation disables, reactivation enables without a second Awake or Start",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             AddRecorder(o, "a");
             t.Frame();
             calls.clear();
             o->SetActive(false);
             // A frame on an inactive object adds nothing between a:OnDisable and a:OnEnable.
             t.Frame();
             // No frame follows, so the expected a:OnEnable has to come from SetActive itself.
             o->SetActive(true);
         },
         {"a:OnDisable", "a:OnEnable"}},
        {"destroy waits for the end of the frame",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             Recorder* r = AddRecorder(o, "a");
             t.Frame();
             calls.clear();
             // Destroy only asks: the object still gets LateUpdate in this frame, then OnDisable
             // and OnDestroy. Nothing may follow "--", since the object is gone by the next frame.
             r->onUpdate = [](Recorder& self) {
                 Destroy(self.gameObject());
                 calls.push_back("destroy asked");
             };
             t.Frame();
             calls.push_back("--");
             t.Frame();
         },
         {"a:FixedUpdate", "a:Update", "destroy asked", "a:LateUpdate", "a:OnDisable",
          "a:OnDestroy", "--"}},
        {"an object that never woke gets no OnDestroy",
         [](LifecycleTest& t) {
             GameObject* o = GameObject::Create("a");
             o->SetActive(false);
             AddRecorder(o, "a");
             // The object was never active, so Awake never ran, and neither OnDisable nor
             // OnDestroy may be recorded.
             Destroy(o);
             t.Frame();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects left by the previous row would otherwise go on recording. The list is cleared
        // after the reset, so calls made while the old world is torn down do not count.
        World::Get().Reset();
        calls.clear();
        c.act(*this);
        EXPECT_EQ(calls, c.expected);
    }
}

// Fixed steps are counted against game time: 50 frames of 0.01 s make 0.5 s, and 25 steps in that
// time mean one step per 0.02 s.
TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject* o = GameObject::Create("a");
    AddRecorder(o, "a");
    auto fixedCount = [] {
        return std::count(calls.begin(), calls.end(), std::string("a:FixedUpdate"));
    };
    Step(50, 0.01f);  // 0.5 s of game time
    EXPECT_EQ(fixedCount(), 25);
    calls.clear();
    Time::SetTimeScale(0);
    Step(50, 0.01f);
    EXPECT_EQ(fixedCount(), 0);
    // At time scale 0 the frames still run, so Update is called 50 times while the fixed steps
    // stop.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("a:Update")), 50);
    calls.clear();
    Time::SetTimeScale(2);
    // At scale 2, ten frames of 0.01 s make 0.2 s of game time, which is 10 fixed steps.
    Step(10, 0.01f);
    EXPECT_EQ(fixedCount(), 10);
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsOnly) {
    struct Pausable : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto* on = GameObject::Create("on")->AddComponent<Pausable>();
    auto* off = GameObject::Create("off")->AddComponent<Pausable>();
    // Only the component is switched off; its object stays active, so this checks the component's
    // own enabled state.
    off->SetEnabled(false);
    World::Get().SetApplicationPaused(true);
    World::Get().SetApplicationPaused(false);
    // Both changes arrive in order and without a frame step between them.
    EXPECT_EQ(on->seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off->seen.empty());
}

}  // namespace
}  // namespace bm
