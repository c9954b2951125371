#include "engine/ui/texture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace bm {
namespace {

TEST(TextureTest, ARewriteChangesThePixelsInPlaceOnlyWhenItWroteAndKeepsItsSlackOutOfSight) {
    auto texture = Texture::Create(3, 2, Color::Black());
    std::uint64_t version = texture->version();

    EXPECT_FALSE(texture->Rewrite(16, [](std::uint8_t*) { return false; }));
    EXPECT_EQ(texture->version(), version);

    // A writer that runs past the last row, as the video scaler does, stays inside the slack.
    EXPECT_TRUE(texture->Rewrite(16, [](std::uint8_t* rgba) {
        std::memset(rgba, 200, 3 * 2 * 4 + 16);
        return true;
    }));
    EXPECT_GT(texture->version(), version);
    EXPECT_EQ(texture->rgba().size(), 3u * 2 * 4);
    EXPECT_NEAR(texture->GetPixel(2, 1).r, 200 / 255.f, 1e-6);

    // The slack is kept; a whole replacement still takes exactly the pixels.
    std::uint8_t white[3 * 2 * 4];
    std::memset(white, 255, sizeof white);
    texture->SetRgba(white, sizeof white);
    EXPECT_EQ(texture->GetPixel(0, 0).g, 1.f);
}

}  // namespace
}  // namespace bm
