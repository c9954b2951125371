// Scene loads: between frames, old objects destroyed, survivors kept.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class SceneTest : public EngineFixture {};

// The count is static so that it can still be read after the component itself is gone.
struct Counter : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST_F(SceneTest, LoadHappensBetweenFramesAndKeepsSurvivors) {
    ASSERT_TRUE(LoadScene("Sample"));
    EXPECT_EQ(World::Get().activeSceneName(), "Sample");
    // Held weakly so that the test can ask about the object after the load has destroyed it.
    Weak<GameObject> marker = GameObject::Find("Marker");
    ASSERT_TRUE(marker);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keeperChild = GameObject::Create("KeeperChild");
    keeperChild->transform().SetParent(&keeper->transform());
    DontDestroyOnLoad(keeperChild);  // keeps the whole root
    // Static, so a value left by an earlier run in the same process has to be cleared.
    Counter::destroyed = 0;
    marker->AddComponent<Counter>();

    std::vector<std::string> loaded;
    World::Get().AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    // Loading the scene that is already active still replaces it: the old marker must go and a
    // fresh one appear. The call only asks for the load, which takes place during the next step.
    World::Get().LoadScene("Sample");
    EXPECT_TRUE(marker) << "nothing happens inside the call";
    Step();
    EXPECT_FALSE(marker);
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Sample"});
    EXPECT_NE(GameObject::Find("Marker"), nullptr) << "the new scene's own marker";
    EXPECT_NE(GameObject::Find("Keeper/KeeperChild"), nullptr);
}

// A failed load must leave the current scene whole, both its name and its objects.
TEST_F(SceneTest, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    ASSERT_TRUE(LoadScene("Sample"));
    World::Get().LoadScene("NoSuchScene");
    Step();
    EXPECT_TRUE(Logged("scene not found: NoSuchScene"));
    EXPECT_EQ(World::Get().activeSceneName(), "Sample");
    EXPECT_NE(GameObject::Find("Marker"), nullptr);
}

}  // namespace
}  // namespace bm

namespace bm {
namespace {

// Does its lookup in Awake and keeps the result, since the test can only look after loading has
// finished.
struct LooksForOther : Component {
    std::string other;
    bool found = false;
    void Fields(FieldReader& f) override { f("other", other); }
    void Awake() override { found = GameObject::Find(other) != nullptr; }
};

// First stands before Second in the file, so its Awake finds "Second/Child" only if the whole
// scene is built before anything wakes.
TEST_F(SceneTest, EveryRootOfASceneCanBeFoundFromAnyAwake) {
    ComponentRegistry::Register<LooksForOther>("LooksForOther");
    UseAssets(TempDir());
    std::filesystem::create_directories(TempDir() / "Scenes");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadScene reads it.
    std::ofstream(TempDir() / "Scenes" / "Two.json") << R"([
      {"name": "First", "components": [{"type": "LooksForOther", "other": "Second/Child"}]},
      {"name": "Second", "children": [{"name": "Child"}]}
    ])";
    ASSERT_TRUE(LoadScene("Two"));
    EXPECT_TRUE(GameObject::Find("First")->GetComponent<LooksForOther>()->found);
}

}  // namespace
}  // namespace bm
