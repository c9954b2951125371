/*
 * Checks how EngineEvent identifies, removes, snapshots and skips its listeners. Handlers append
 * to one shared list, so a single comparison covers both who was called and in what order. The
 * fixture empties that list and resets the world before each test; a test that wants to see one
 * invoke alone empties it again itself.
 */
#include "engine/core/engine_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace bm {
namespace {

std::vector<std::string> heard;

struct Listener {
    std::string name;
    void OnPlain() { heard.push_back(name); }
    void OnValue(int v) { heard.push_back(name + std::to_string(v)); }
    void OnOther() { heard.push_back(name + "-other"); }
};

class Probe : public Component {
public:
    void OnPlain() { heard.push_back("probe"); }
};

void FreeHandler() {
    heard.push_back("free");
}

class EngineEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        World::Get().Reset();
    }
    void TearDown() override { World::Get().Reset(); }
};

TEST_F(EngineEventTest, ListenerIsOwnerAndMethodAndRemovalTakesTheLastAdded) {
    Listener a{"a"}, b{"b"};
    EngineEvent<> e;
    e.AddListener(&a, &Listener::OnPlain);
    e.AddListener(&b, &Listener::OnPlain);
    e.AddListener(&a, &Listener::OnPlain);
    e.AddListener(&a, &Listener::OnOther);
    e.AddListener(&FreeHandler);
    e.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a", "a-other", "free"}));

    // Bound anew, the same owner and method still name the same listener; the last one goes.
    heard.clear();
    // a's OnPlain stands first and third. Removal searches from the back and takes the third, so
    // "a" still leads the next result.
    e.RemoveListener(&a, &Listener::OnPlain);
    e.RemoveListener(&FreeHandler);
    // b is registered, but with OnPlain; a matching owner is not enough without the same method.
    e.RemoveListener(&b, &Listener::OnOther);  // never added: nothing changes
    e.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a-other"}));
}

TEST_F(EngineEventTest, InvokeRunsTheListAsItStoodWhenItBegan) {
    Listener a{"a"}, b{"b"};
    EngineEvent<int> e;
    // Changes the event's list from inside a running invoke, taking out a listener whose turn is
    // still to come and adding a new one.
    struct Meddler {
        EngineEvent<int>* event;
        Listener* victim;
        Listener* late;
        void OnValue(int) {
            event->RemoveListener(victim, &Listener::OnValue);
            event->AddListener(late, &Listener::OnValue);
        }
    };
    Listener late{"late"};
    Meddler m{&e, &b, &late};
    e.AddListener(&a, &Listener::OnValue);
    e.AddListener(&m, &Meddler::OnValue);
    e.AddListener(&b, &Listener::OnValue);
    e.Invoke(1);
    // b is heard although it was removed before its turn, because Invoke walks a copy whose shared
    // pointers keep the handler alive. late went into the live list alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
    heard.clear();
    // Without this the next invoke would add late once more.
    e.RemoveListener(&m, &Meddler::OnValue);
    e.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "late2"}));
}

TEST_F(EngineEventTest, DestroyedSceneOwnerIsNeverCalled) {
    EngineEvent<> e;
    GameObject* go = GameObject::Create("Probe");
    auto* probe = go->AddComponent<Probe>();
    e.AddListener(probe, &Probe::OnPlain);
    e.Invoke();
    // Takes effect at once, with no frame to step. The registration stays in the list as an
    // expired handler, which Invoke passes over and listenerCount leaves out; a later AddListener
    // would clear it away.
    World::Get().DestroyImmediate(go);
    e.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"probe"}));
    EXPECT_EQ(e.listenerCount(), 0u);
}

}  // namespace
}  // namespace bm
