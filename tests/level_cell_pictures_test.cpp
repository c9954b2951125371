// The pictures the game ships for levels not won yet: an unplayed, open cell of the level list
// and a chapter cell of the chapter list show their level's "Screenshots/{id}" picture, and
// neither list asks for a picture it does not find.
#include <gtest/gtest.h>

#include <string>

#include "data/game_record.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "level/level_image_cache.h"
#include "screens/chapter_element.h"
#include "screens/chapter_list_controller.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

class LevelCellPicturesTest : public ChapterScenesFixture {
protected:
    bool LoggedMissingPicture() const {
        for (const std::string& line : logs())
            if (line.find("not found") != std::string::npos) return true;
        return false;
    }
    static void ExpectShowsPicture(RawImage* image, int realId) {
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->gameObject()->activeSelf()) << realId;
        ASSERT_NE(image->texture, nullptr) << realId;
        EXPECT_EQ(image->texture->width(), 360) << realId;
        EXPECT_EQ(image->texture, LevelImageCache::Instance().GetCachedImage(
                                      "Screenshots/" + std::to_string(realId)));
    }
};

TEST_F(LevelCellPicturesTest, TheNextLevelsCellShowsItsPictureBeforeItIsWon) {
    StartGame();
    GameRecord::SetMaxPassedLevel(6);  // chapter 1's first level won, without a win screenshot
    ClearLogs();
    SceneNavigator::mTargetLevel = 7;
    ASSERT_TRUE(LoadScene("LevelList"));
    Steps(5);
    auto* list = GameObject::Find("Canvas")->GetComponent<LevelListController>();
    ASSERT_NE(list, nullptr);
    bool sawNext = false;
    for (auto& slot : list->Containers()) {
        LevelElement* cell = slot ? slot->Element() : nullptr;
        if (!cell) continue;
        int order = cell->Info().Level;
        SCOPED_TRACE(order);
        ExpectShowsPicture(cell->screenshotImage.Get(), GameRecord::GetRealLevelId(order));
        if (order == 7) {
            sawNext = true;
            EXPECT_FALSE(cell->Info().IsLocked());
            EXPECT_FALSE(cell->Info().IsPassed());
        }
    }
    EXPECT_TRUE(sawNext);
    EXPECT_FALSE(LoggedMissingPicture());
}

TEST_F(LevelCellPicturesTest, AChapterCellShowsItsFirstLevelsPicture) {
    StartGame();
    ClearLogs();
    ASSERT_TRUE(LoadScene("ChapterList"));
    Steps(5);
    auto* list = GameObject::Find("Canvas")->GetComponent<ChapterListController>();
    ASSERT_NE(list, nullptr);
    int shown = 0;
    for (auto& slot : list->Containers()) {
        ChapterElement* cell = slot ? slot->Element() : nullptr;
        if (!cell || !cell->Info()) continue;
        ExpectShowsPicture(cell->screenshotImage.Get(), cell->Info()->StartLevelId());
        ++shown;
    }
    EXPECT_GE(shown, 1);
    EXPECT_FALSE(LoggedMissingPicture());
}

}  // namespace
}  // namespace bm
