// Scene navigation on small scenes of its own: the back-key chain, the back map, the cross-fade
// that drops navigation while it runs, scenes that do not exist, and the persistent objects.
#include <gtest/gtest.h>

#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/template/component_registry.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/base_page_controller.h"
#include "framework/navigation/dont_destroy_loader.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// A page whose own back handling a test switches on.
class TestPage : public BasePageController {
public:
    static inline bool handles = false;
    static inline int asked = 0;
    bool HandleBackEvent() override {
        ++asked;
        return handles;
    }
};

class StickyDialog : public Dialog {
public:
    bool Closable() const override { return false; }
};

class NavigationTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        UseOwnAssets({"Config", "Prefabs"});
        ComponentRegistry::Register<TestPage>("TestPage");
        ComponentRegistry::Register<StickyDialog>("StickyDialog");
        TestPage::handles = false;
        TestPage::asked = 0;
        Application::ClearQuitRequest();
        const char* page = R"([{"name": "Page", "components": [{"type": "TestPage"}]}])";
        for (const char* scene : {"Home", "LevelList", "ChapterList", "Level101", "Level1"})
            WriteAsset(std::string("Scenes/") + scene + ".json", page);
        WriteAsset("Scenes/Start.json", R"([
            {"name": "Loader", "components": [{"type": "DontDestroyLoader",
                                               "prefabs": ["Prefabs/TransitionHelper"]}]},
            {"name": "Page", "components": [{"type": "TestPage"}]}])");
        WriteAsset("Dialogs/Plain.json",
                   R"({"name": "Plain", "components": [{"type": "Dialog"}]})");
        WriteAsset("Dialogs/Sticky.json",
                   R"({"name": "Sticky", "components": [{"type": "StickyDialog"}]})");
        GameDataStartup::ResetForTests();
        GameDataStartup::Run();
        ASSERT_TRUE(LoadScene("Start"));
        Step();
        ASSERT_NE(TransitionHelper::instance(), nullptr);
    }
    void TearDown() override {
        Application::ClearQuitRequest();
        GameDataStartup::ResetForTests();
        FrameworkFixture::TearDown();
    }

    // Loads a scene at once, as the splash does.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(World::Get().LoadSceneNow(scene));
        Step();
    }
    void PressBack() {
        Input::KeyDown(Key::Back);
        Step();
    }
    // Long enough for a whole cross-fade: fade in, load, fade out.
    void Settle() { StepSeconds(1); }
    static std::string Scene() { return World::Get().activeSceneName(); }
};

TEST_F(NavigationTest, TheBackKeyChain) {
    ComponentRegistry::Register<Dialog>("Dialog");
    // A stand-in for the settings page, which the game does not ship yet.
    WriteAsset("Scenes/Settings.json",
               R"([{"name": "Page", "components": [{"type": "TestPage"}]}])");
    struct Case {
        const char* name;
        const char* scene;
        const char* dialog;  // shown on top before the key, or null
        bool pageHandles;
        bool challenge;
        const char* sceneAfter;
        bool quits;
        int dialogsAfter;
    };
    const Case cases[] = {
        {"a closable top dialog closes", "Level1", "Plain", false, false, "Level1", false, 0},
        {"a non-closable one swallows the key", "Home", "Sticky", false, false, "Home", false, 1},
        {"a page that handles it keeps it", "Level1", nullptr, true, false, "Level1", false, 0},
        {"the home scene quits", "Home", nullptr, false, false, "Home", true, 0},
        {"a level goes to the level list", "Level1", nullptr, false, false, "LevelList", false, 0},
        {"a challenge level goes home", "Level1", nullptr, false, true, "Home", false, 0},
        {"the level list goes to the chapters", "LevelList", nullptr, false, false, "ChapterList",
         false, 0},
        {"the challenge list's level list goes home", "LevelList", nullptr, false, true, "Home",
         false, 0},
        {"the chapters go home", "ChapterList", nullptr, false, false, "Home", false, 0},
        {"the settings go home", "Settings", nullptr, false, false, "Home", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog::ClearAllDialogs();
        Application::ClearQuitRequest();
        Enter(c.scene);
        SceneNavigator::mIsChallenge = c.challenge;
        SceneNavigator::mIsForward = true;
        Reg::Get().videoRecordStatus = true;
        TestPage::handles = c.pageHandles;
        TestPage::asked = 0;
        if (c.dialog) {
            ASSERT_NE(DialogUtil::ShowDialog(c.dialog), nullptr);
        }
        PressBack();
        Settle();
        EXPECT_EQ(Scene(), c.sceneAfter);
        EXPECT_EQ(Application::quitRequested(), c.quits);
        int live = 0;
        for (Dialog* d : Dialog::StackEntries()) live += d != nullptr;
        EXPECT_EQ(live, c.dialogsAfter);
        // The page is asked only when no dialog took the key.
        EXPECT_EQ(TestPage::asked, c.dialog ? 0 : 1);
        if (c.sceneAfter != std::string(c.scene)) {
            EXPECT_FALSE(SceneNavigator::mIsForward);
        }
        if (std::string(c.scene) == "Level1" && !c.pageHandles && !c.dialog) {
            EXPECT_FALSE(Reg::Get().videoRecordStatus);
        }
    }
    // The quit told the Android side the welcome-back ceiling, 0 fans without a stage.
    auto told = CallsOf("SetNextWelcomeBackMaxFans");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["args"], nlohmann::json::array({"0"}));
    // Without the stage home the home scene is the classic one, and that was logged.
    EXPECT_TRUE(Logged("home scene HomeNew does not exist yet; going to Home"));
}

TEST_F(NavigationTest, NavigationIsDroppedDuringTheCrossFadeWhichRestoresTheTimeScale) {
    Enter("Home");
    Time::SetTimeScale(0);  // a paused level
    ASSERT_TRUE(SceneNavigator::GotoChapterList(true));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(TransitionHelper::IsTransitionAnimating());
    EXPECT_TRUE(SceneNavigator::mIsForward);
    // A second tap while the screen darkens does nothing, the flags included.
    EXPECT_FALSE(SceneNavigator::GoHome());
    EXPECT_FALSE(SceneNavigator::GotoLevelList(false, 3, true));
    EXPECT_TRUE(SceneNavigator::mIsForward);
    EXPECT_EQ(SceneNavigator::mTargetLevel, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "Home");
    StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "ChapterList");
    // The overlay outlives the load and still drops navigation while it fades out.
    EXPECT_TRUE(TransitionHelper::IsTransitionAnimating());
    EXPECT_FALSE(SceneNavigator::GoHome());
    StepSeconds(0.4f);
    EXPECT_FALSE(TransitionHelper::IsTransitionAnimating());
    EXPECT_TRUE(SceneNavigator::GoHome());
    Settle();
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(NavigationTest, AMissingSceneIsLoggedAndThePlayerStaysWhereTheyAre) {
    Enter("Home");
    EXPECT_FALSE(SceneNavigator::GotoSettings(true));
    EXPECT_TRUE(Logged("scene not found: Settings; staying on Home"));
    EXPECT_FALSE(TransitionHelper::IsTransitionAnimating());
    // Asked of the cross-fade itself, the overlay comes down again over the same scene.
    TransitionHelper::instance()->DoTransition("Nowhere", true);
    EXPECT_TRUE(TransitionHelper::IsTransitionAnimating());
    Settle();
    EXPECT_FALSE(TransitionHelper::IsTransitionAnimating());
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(Logged("scene not found: Nowhere; staying on Home"));
    // And navigation works again.
    EXPECT_TRUE(SceneNavigator::GotoChapterList(true));
    Settle();
    EXPECT_EQ(Scene(), "ChapterList");
}

TEST_F(NavigationTest, ALevelOutsideTheCatalogueStartsLevelOne) {
    for (int level : {0, GameRecord::MaxLevelCount() + 1}) {
        SCOPED_TRACE(level);
        Enter("Home");
        GameRecord::SetCurrentLevel(7);
        ASSERT_TRUE(SceneNavigator::GotoLevel(level, false));
        Step();
        EXPECT_EQ(GameRecord::CurrentLevel(), 1);
        EXPECT_EQ(Scene(), "Level" + std::to_string(GameRecord::GetRealLevelId(1)));
    }
}

TEST_F(NavigationTest, ASecondLoaderMakesNoSecondSetOfPersistentObjects) {
    auto helpers = [] {
        int n = 0;
        for (GameObject* root : World::Get().roots()) n += root->name() == "TransitionHelper";
        return n;
    };
    EXPECT_EQ(helpers(), 1);
    Enter("Start");
    Enter("Home");
    EXPECT_EQ(helpers(), 1);
    EXPECT_TRUE(DontDestroyLoader::isLoaded);
}

}  // namespace
}  // namespace bm
