// Deferred destroy, weak references and the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class DestroyTest : public EngineFixture {};

struct Marker : Component {
    int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST_F(DestroyTest, WeakReferencesTurnNullAtTheEndOfTheFrameWithChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    Weak<GameObject> weakParent = parent, weakChild = child;
    Weak<Marker> weakMarker = child->AddComponent<Marker>();

    // Only the parent is destroyed; the child and its component must go with it, though all three
    // stay reachable until Step ends the frame.
    Destroy(parent);
    EXPECT_TRUE(weakParent) << "still usable until the frame ends";
    EXPECT_TRUE(weakMarker);
    Destroy(parent);  // asking twice is harmless
    Step();
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakMarker);
    EXPECT_EQ(weakMarker.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // Zero shows that both objects left the world and that the second Destroy did no further
    // counting down.
    EXPECT_EQ(World::Get().objectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    GameObject* o = GameObject::Create("o");
    Weak<Marker> m = o->AddComponent<Marker>();
    Destroy(m.Get());
    // GetComponent skips components flagged destroying_, so this also shows that a pending Destroy
    // does not raise that flag before the frame ends.
    EXPECT_NE(o->GetComponent<Marker>(), nullptr);
    Step();
    EXPECT_FALSE(m);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(DestroyTest, DelayedDestroyWaitsInGameTime) {
    Weak<GameObject> o = GameObject::Create("o");
    Destroy(o.Get(), 0.5f);
    StepSeconds(0.4f);
    EXPECT_TRUE(o);
    // 0.4 s of the 0.5 s delay has run. The second stepped at scale 0 adds nothing, and the last
    // 0.2 s brings game time to 0.6 s, past the delay.
    Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_TRUE(o) << "frozen while the time scale is 0";
    Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_FALSE(o);
}

TEST_F(DestroyTest, DestroyInsideOnDestroyIsProcessedTheSameFrame) {
    // Asks for another destroy while the frame's destroys are already being carried out. A single
    // Step must remove both objects, so the world has to pick up requests that arrive during that
    // work.
    struct Chain : Component {
        Weak<GameObject> next;
        void OnDestroy() override { Destroy(next.Get()); }
    };
    GameObject* a = GameObject::Create("a");
    Weak<GameObject> b = GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    Destroy(a);
    Step();
    EXPECT_FALSE(b);
}

TEST_F(DestroyTest, FindsByNamePathTagAndType) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&root->transform());
    GameObject* title = GameObject::Create("Title");
    title->SetTag("Finish");
    title->transform().SetParent(&panel->transform());
    title->AddComponent<Marker>();

    EXPECT_EQ(GameObject::Find("Title"), title);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Title"), title);
    // Find compares the part before the first slash with root names only, and the one root here is
    // Canvas. FindChild below takes its path relative to the object it is called on.
    EXPECT_EQ(GameObject::Find("Panel/Title"), nullptr) << "a path starts at a root";
    EXPECT_EQ(root->FindChild("Panel/Title"), title);
    EXPECT_EQ(GameObject::FindWithTag("Finish"), title);
    EXPECT_NE(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(title->GetComponentInParent<Marker>(), nullptr);
    // Title's own active flag stays set; it drops out of the searches because its
    // activeInHierarchy follows the parent. Passing true to GetComponentInChildren lifts that
    // check.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Title"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
}

TEST_F(DestroyTest, WorldTransformsFollowTheParent) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({2, 1, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale turns (1, 0) into (2, 0), its 90 degree rotation turns that into (0, 2),
    // and its position (2, 1) moves it to (2, 3).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-5);
    // Keeping the world position while re-parenting to the root.
    child->transform().SetParent(nullptr);
    // Without a parent, local values are world values, so the position becomes (2, 3) and the
    // parent's scale of 2 moves into the child's own scale.
    EXPECT_NEAR(child->transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child->transform().localPosition().y, 3, 1e-5);
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace bm
