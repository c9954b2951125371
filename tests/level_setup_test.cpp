// A level scene started by name: its HUD bound from "LevelUI", the limit reminder of a first
// entry that holds play until it is dismissed, and the camera fitted to every screen shape.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "framework/navigation/scene_navigator.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "screens/hard_level_dialog.h"
#include "screens/limit_remind_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Opens levels by id and checks what their start leaves behind: the controller's fields, the
// visible parts of the HUD, the dialog on top of the stack, the time scale and the camera. The
// helpers look up HUD objects by path under "LevelUI" and return a null, false or placeholder
// result when something is missing, so a failed lookup shows up as a failed check. Tests that need
// the pass-rate banner load a changed level config after StartGame and before the level opens.
class LevelSetupTest : public GameScenesFixture {
protected:
    // The shipped levels, level 1 rated hard, so that its first entry ends on the banner.
    void StartWithLevel1Rated() {
        StartGame();
        auto config = Resources::LoadJson("Config/level_config");
        ASSERT_TRUE(config);
        // Changes the rating in the loaded JSON and hands it to GameRecord; the config file isn't
        // written. Levels with other ids keep their shipped rates.
        for (auto& level : (*config)["levels"])
            if (level["id"] == 1) level["pass_rate"] = 0.4;
        GameRecord::LoadLevelConfig(*config);
    }
    static GameObject* Hud(const char* path) {
        GameObject* ui = GameObject::Find("LevelUI");
        return ui ? ui->FindChild(path) : nullptr;
    }
    static bool Shown(const char* path) {
        GameObject* o = Hud(path);
        return o && o->activeSelf();
    }
    // The placeholder makes a missing object or Text component fail a comparison with a readable
    // value instead of a null access.
    static std::string TextAt(GameObject* o) {
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // Looks at the top of the stack alone: null means that no dialog is open or that another kind
    // lies on top.
    static MissionRemindDialog* TopReminder() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<MissionRemindDialog*>(entries.back());
    }
    static bool BannerShown() {
        auto entries = Dialog::StackEntries();
        return !entries.empty() && dynamic_cast<HardLevelDialog*>(entries.back());
    }
};

TEST_F(LevelSetupTest, ALinesLimitedLevelBindsItsHudAndHoldsPlayForTheReminder) {
    StartWithLevel1Rated();
    OpenLevel(1);
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    // currentLevel holds the level's order, not its id. Tutorial levels count in the order,
    // whereas the label checked below shows the plain "1".
    EXPECT_EQ(controller->currentLevel, GameRecord::GetOrderById(1));
    EXPECT_EQ(controller->limitedPens, 3);
    EXPECT_TRUE(Shown("NavBar/LinesLimited"));
    EXPECT_EQ(TextAt(Hud("NavBar/LinesLimited/Number")), "x 3");
    EXPECT_FALSE(Shown("NavBar/StarProgress"));
    EXPECT_FALSE(Shown("NavBar/InkLimited"));
    EXPECT_TRUE(Shown("NavBar/PauseButton"));
    EXPECT_FALSE(Shown("NavBar/BackButton"));
    EXPECT_FALSE(Shown("NavBar/EraserButton"));
    EXPECT_FALSE(Shown("NavBar/HeartProgress"));
    EXPECT_FALSE(Shown("LevelProgress"));
    EXPECT_TRUE(Shown("LevelInfo"));
    EXPECT_EQ(TextAt(Hud("LevelInfo/LevelText")), "1");
    EXPECT_EQ(TextAt(Hud("NavBar/InkButton/InkText")), std::to_string(GameRecord::InkVolume()));
    EXPECT_NE(controller->inkText.Get(), nullptr);
    EXPECT_NE(controller->coinText.Get(), nullptr);
    EXPECT_NE(controller->shopButton.Get(), nullptr);
    EXPECT_NE(controller->hintGuideMaskImage.Get(), nullptr);
    EXPECT_NE(controller->targetStar.Get(), nullptr);

    // The reminder shows the limit and the world waits under it.
    MissionRemindDialog* reminder = TopReminder();
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(reminder->limitedNum.Get(), nullptr);
    EXPECT_EQ(reminder->limitedNum->text, "x 3");
    EXPECT_EQ(Time::timeScale(), 0);
    // Steps go on while the time scale is 0, so this second would reveal a reminder that closes by
    // itself or lets play resume early.
    StepsFor(1);
    EXPECT_EQ(Time::timeScale(), 0);
    // Its button, in the middle of the panel's foot, lets play run and then asks for the
    // pass-rate banner.
    TapPixel(540, 1190);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(TopReminder(), nullptr);
    // The banner isn't expected at once after the tap; these 0.3 s give it time to open.
    StepsFor(0.3f);
    EXPECT_TRUE(BannerShown());
}

TEST_F(LevelSetupTest, ARetryOfTheSameLevelShowsNoReminder) {
    StartWithLevel1Rated();
    OpenLevel(1);
    // Proves that the first entry did show the reminder, so its absence after the retry means
    // something.
    ASSERT_NE(TopReminder(), nullptr);
    StepsFor(0.5f);  // the reminder pops in
    TapPixel(540, 1190);
    ClearLogs();
    // Takes the level's order from GameRecord, not a scene id. The step after it lets the scene
    // change happen before the checks.
    SceneNavigator::RefreshLevel(GameRecord::CurrentLevel(), false);
    Steps(1);
    EXPECT_EQ(World::Get().activeSceneName(), "Level1");
    EXPECT_EQ(TopReminder(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    // Longer than the 0.3 s in which the banner appears on a first entry, so a late one would be
    // caught here.
    StepsFor(0.5f);
    EXPECT_FALSE(BannerShown());
}

TEST_F(LevelSetupTest, ATutorialLevelHidesTheInkAndRecordButtonsAndShowsItsProgress) {
    StartGame();
    OpenLevel(101);
    // The scene is opened by id 101, but this check takes the order that GameRecord holds as the
    // current level.
    EXPECT_TRUE(GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()));
    EXPECT_FALSE(Shown("NavBar/InkButton"));
    EXPECT_FALSE(Shown("NavBar/RecordButton"));
    EXPECT_FALSE(Shown("NavBar/RecordOffButton"));
    EXPECT_TRUE(Shown("LevelProgress"));
    EXPECT_FALSE(Shown("LevelInfo"));
    EXPECT_TRUE(Shown("NavBar/StarProgress"));
    EXPECT_FALSE(Shown("NavBar/LinesLimited"));
    EXPECT_EQ(TopReminder(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelSetupTest, TheCameraShowsTheSameWorldWidthOnEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    for (Shape s : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1536, 2048}, Shape{720, 1280}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The size is set before the game and level start, so the camera is fitted to this shape
        // as the scene opens.
        Screen::Set(s.width, s.height, 420);
        StartGame();
        OpenLevel(101);
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        Vec3 left = camera->ScreenToWorldPoint({0, 0, 10});
        Vec3 right = camera->ScreenToWorldPoint({static_cast<float>(s.width), 0, 10});
        EXPECT_NEAR(right.x - left.x, 10.8f, 1e-3f);
        // The width stays 10.8 world units, so half of it is 5.4 and the half height follows the
        // aspect ratio: 9.6 for 1080x1920 and 720x1280, 12 for 1080x2400, 7.2 for 1536x2048.
        float halfHeight = 5.4f * static_cast<float>(s.height) / static_cast<float>(s.width);
        EXPECT_NEAR(camera->orthographicSize(), halfHeight, 1e-3f);
        // ScreenSize holds half extents in world units, not pixels, so x stays 5.4 while y changes
        // with the shape.
        EXPECT_NEAR(Reg::Get().ScreenSize.x, 5.4f, 1e-4f);
        EXPECT_NEAR(Reg::Get().ScreenSize.y, halfHeight, 1e-3f);
    }
    // The screen size is static state that outlives the loop. Pixel taps such as (540, 1190) in
    // the other tests count on 1080x1920.
    Screen::Set(1080, 1920, 420);
}

}  // namespace
}  // namespace bm
