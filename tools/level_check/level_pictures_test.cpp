#include "tools/level_check/level_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/game_data_startup.h"
#include "data/screenshot_size.h"
#include "engine/core/random.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "level/testing/level_fixture.h"
#include "tools/level_check/first_frame.h"
#include "tools/level_check/level_checker.h"

namespace bm {
namespace {

class LevelPicturesTest : public LevelFixture {
protected:
    void StartShippedGame() {
        UseAssets(SourceDir() / "assets");
        GameDataStartup::ResetForTests();
        GameDataStartup::Run();
        Size::ResetForTests();
    }
};

// The level and chapter cells of a level not won yet show "Screenshots/{id}"; a level added
// without one would show an empty card.
TEST_F(LevelPicturesTest, EveryShippedLevelHasItsCellPicture) {
    StartShippedGame();
    std::set<int> ids;
    auto config = Resources::LoadJson("Config/level_config");
    ASSERT_TRUE(config);
    for (const auto& level : (*config)["levels"]) ids.insert(level["id"].get<int>());
    for (int id : LevelChecker::ConfiguredLevels()) ids.insert(id);
    ASSERT_GE(ids.size(), 25u);
    for (int id : ids) {
        std::string name = "Screenshots/" + std::to_string(id);
        auto file = Resources::ImageFile(name);
        ASSERT_TRUE(file) << "Level " << id << " has no picture " << name
                          << ".png: run build/contact_sheet --level-pictures";
        EXPECT_EQ(file->extension(), ".png") << id;
        auto picture = Image::Load(*file);
        ASSERT_TRUE(picture) << *file;
        EXPECT_EQ(picture->width, 1080 / LevelPictures::kShrink) << id;
        EXPECT_EQ(picture->height, 1620 / LevelPictures::kShrink) << id;
    }
}

// The picture is what the win screenshot keeps, the screen below the HUD bar, a third the size:
// the bar's dark top rows are gone and the level's own bottom edge is the picture's.
TEST_F(LevelPicturesTest, APictureIsTheFirstFrameBelowTheBarScaledDown) {
    StartShippedGame();
    RenderSystem* renderer = EnableRendering();
    ASSERT_NE(renderer, nullptr);
    auto frame = DrawFirstFrame(*renderer, 102);
    ASSERT_TRUE(frame);
    auto picture = LevelPictures::Render(*renderer, 102);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 360);
    ASSERT_EQ(picture->height, 540);
    Color bar = frame->Pixel(540, 20);
    EXPECT_LT(bar.r, 0.3f);  // the HUD bar on screen
    for (int x : {10, 180, 350}) {
        Color top = picture->Pixel(x, 1);
        EXPECT_GT(top.r, 0.8f) << x;  // the level's background, no bar
    }
    Color bottom = picture->Pixel(180, 539), screenBottom = frame->Pixel(540, 1919);
    EXPECT_NEAR(bottom.r, screenBottom.r, 0.05f);
    EXPECT_NEAR(bottom.g, screenBottom.g, 0.05f);
    EXPECT_NE(LevelPictures::Render(*renderer, 101)->rgb, picture->rgb);
}

// A level with fire draws its sparks from the shared generator: its picture comes out the same
// bytes whatever the generator held and whichever level was drawn before it.
TEST_F(LevelPicturesTest, AFireLevelsPictureIsTheSameOnEveryRun) {
    StartShippedGame();
    RenderSystem* renderer = EnableRendering();
    ASSERT_NE(renderer, nullptr);
    for (int id : {27, 39}) {
        SCOPED_TRACE(id);
        Random::Seed(1);
        auto first = LevelPictures::Render(*renderer, id);
        ASSERT_TRUE(first);
        Random::Seed(987654321);
        ASSERT_TRUE(LevelPictures::Render(*renderer, 102));
        auto again = LevelPictures::Render(*renderer, id);
        ASSERT_TRUE(again);
        EXPECT_TRUE(first->rgb == again->rgb) << "the picture changed between two drawings";
    }
}

// Each drawable level is written under its id; one without a scene is named and writes nothing.
TEST_F(LevelPicturesTest, WritingNamesTheLevelsWithoutAPicture) {
    StartShippedGame();
    RenderSystem* renderer = EnableRendering();
    ASSERT_NE(renderer, nullptr);
    auto folder = TempDir() / "Screenshots";
    auto failed = LevelPictures::WriteAll(*renderer, {103, 999, 4}, folder);
    EXPECT_EQ(failed, std::vector<int>{999});
    for (const char* name : {"103.png", "4.png"}) {
        auto written = Image::Load(folder / name);
        ASSERT_TRUE(written) << name;
        EXPECT_EQ(written->width, 360);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "999.png"));
    EXPECT_TRUE(Logged("no scene Level999"));
}

}  // namespace
}  // namespace bm
