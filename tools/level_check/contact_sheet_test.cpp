#include "tools/level_check/contact_sheet.h"

#include <gtest/gtest.h>

#include "data/game_data_startup.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

class ContactSheetTest : public LevelFixture {};

// Cells average the pixels they cover.
TEST_F(ContactSheetTest, ShrinkingAveragesEachBlock) {
    Image image;
    image.width = 4;
    image.height = 2;
    image.rgb.assign(4 * 2 * 3, 0);
    for (int y = 0; y < 2; ++y)
        for (int c = 0; c < 3; ++c) image.rgb[static_cast<size_t>((y * 4 + 2) * 3 + c)] = 200;
    Image small = ContactSheet::Shrink(image, 2);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    EXPECT_EQ(small.rgb[0], 0);
    EXPECT_EQ(small.rgb[3], 100);
}

// Seven levels make two rows of five cells; each cell shows its own level's first frame and a
// level without a scene leaves its cell grey.
TEST_F(ContactSheetTest, TheFirstFramesOfTheLevelsInRowsOfFive) {
    UseAssets(SourceDir() / "assets");
    GameDataStartup::ResetForTests();
    GameDataStartup::Run();
    RenderSystem* renderer = EnableRendering();
    ASSERT_NE(renderer, nullptr);
    auto sheet = ContactSheet::Render(*renderer, {101, 102, 103, 104, 105, 1, 999});
    ASSERT_TRUE(sheet);
    const int cellW = 1080 / ContactSheet::kShrink, cellH = 1920 / ContactSheet::kShrink;
    const int gap = ContactSheet::kGap;
    EXPECT_EQ(sheet->width, 5 * cellW + 6 * gap);
    EXPECT_EQ(sheet->height, 2 * cellH + 3 * gap);

    auto cell = [&](int index) {
        Image out;
        out.width = cellW;
        out.height = cellH;
        int left = gap + (index % 5) * (cellW + gap), top = gap + (index / 5) * (cellH + gap);
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW * 3; ++x)
                out.rgb.push_back(
                    sheet->rgb[static_cast<size_t>((top + y) * sheet->width * 3 + left * 3 + x)]);
        return out;
    };
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(cell(i).rgb, cell(j).rgb) << i << " " << j;
    // The background of the level camera in the middle of a level's cell; grey for the last.
    Color background = cell(0).Pixel(cellW / 2, cellH * 3 / 4);
    EXPECT_NEAR(background.r, 0xF4 / 255.f, 0.03f);
    Color missing = cell(6).Pixel(cellW / 2, cellH / 2);
    EXPECT_NEAR(missing.r, 160 / 255.f, 0.01f);
    EXPECT_TRUE(Logged("no scene Level999"));
}

}  // namespace
}  // namespace bm
