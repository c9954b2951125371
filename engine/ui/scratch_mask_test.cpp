/*
 * Checks a scratch mask made from a cover texture: clearing changes the mask's own answers at
 * once, while its texture follows when Apply runs. The second test covers areas that reach over
 * the border, and a full clear.
 */
#include "engine/ui/scratch_mask.h"

#include <gtest/gtest.h>

#include "engine/ui/texture.h"

namespace bm {

TEST(ScratchMaskTest, ADiscClearsWithinItsRadiusAndTheTextureFollowsOnApply) {
    auto cover = Texture::Create(40, 30, Color{0.5f, 0.5f, 0.5f, 1});
    ScratchMask mask(*cover);
    EXPECT_EQ(mask.CountClear(0, 0, 40, 30), 0);
    std::uint64_t version = mask.texture()->version();
    mask.ClearDisc(10, 10, 3);
    // The square [7, 13) with distance at most 3: 7 x 7 minus the far corners, clipped at 13.
    EXPECT_TRUE(mask.IsClear(10, 10));
    EXPECT_TRUE(mask.IsClear(7, 10));
    EXPECT_FALSE(mask.IsClear(13, 10)) << "the square ends before centre + r";
    EXPECT_FALSE(mask.IsClear(7, 7)) << "corners lie beyond the radius";
    int cleared = mask.CountClear(0, 0, 40, 30);
    // The half-open square holds 6 x 6 = 36 pixels, so a count below 36 proves that some corners
    // stayed covered.
    EXPECT_GT(cleared, 20);
    EXPECT_LT(cleared, 36);
    EXPECT_EQ(mask.texture()->version(), version) << "nothing uploaded before Apply";
    EXPECT_FLOAT_EQ(mask.texture()->GetPixel(10, 10).a, 1);
    mask.Apply();
    EXPECT_GT(mask.texture()->version(), version);
    EXPECT_FLOAT_EQ(mask.texture()->GetPixel(10, 10).a, 0);
    EXPECT_FLOAT_EQ(mask.texture()->GetPixel(20, 20).a, 1);
    EXPECT_NEAR(mask.texture()->GetPixel(10, 10).r, 0.5f, 0.01f) << "colour kept";
}

TEST(ScratchMaskTest, DiscsAtTheEdgeAreClippedAndFillClearsAll) {
    auto cover = Texture::Create(20, 20, Color{1, 1, 1, 1});
    ScratchMask mask(*cover);
    // From (-2, -2) the pixel (0, 0) is about 2.8 away, inside the radius of 5, so it must clear
    // although the centre lies outside.
    mask.ClearDisc(-2, -2, 5);
    mask.ClearDisc(30, 30, 5);  // wholly outside
    EXPECT_TRUE(mask.IsClear(0, 0));
    EXPECT_EQ(mask.CountClear(10, 10, 20, 20), 0);
    EXPECT_EQ(mask.CountClear(-100, -100, 100, 100), mask.CountClear(0, 0, 20, 20));
    mask.Fill(0);
    mask.Apply();
    EXPECT_EQ(mask.CountClear(0, 0, 20, 20), 400);
    EXPECT_FLOAT_EQ(mask.texture()->GetPixel(19, 19).a, 0);
}

}  // namespace bm
