#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/texture.h"
#include "level/level_image_cache.h"

namespace bm {
namespace {

std::string PathOf(size_t i) {
    return "Screenshots/" + std::to_string(i);
}

// A long session passes many more level pictures than a screen shows.
TEST(LevelImageCacheTest, KeepsTheMostRecentlyUsedPicturesOnly) {
    LevelImageCache& cache = LevelImageCache::Instance();
    cache.ClearForTests();
    const size_t n = LevelImageCache::kCapacity;
    std::weak_ptr<Texture> oldest;
    for (size_t i = 0; i < n; ++i) {
        auto texture = Texture::Create(4, 4);
        if (i == 1) oldest = texture;
        cache.CacheImage(PathOf(i), texture);
    }
    // Seen again just now: picture 0 is no longer the least recently used.
    ASSERT_TRUE(cache.GetCachedImage(PathOf(0)));
    // A cell still showing picture 2 keeps its own reference.
    std::shared_ptr<Texture> shown = cache.GetCachedImage(PathOf(2));

    cache.CacheImage(PathOf(n), Texture::Create(4, 4));
    EXPECT_EQ(cache.size(), n);
    EXPECT_TRUE(cache.GetCachedImage(PathOf(0)));
    EXPECT_FALSE(cache.GetCachedImage(PathOf(1))) << "the least recently used stays";
    EXPECT_TRUE(oldest.expired()) << "an evicted picture is still in memory";
    EXPECT_TRUE(cache.GetCachedImage(PathOf(n)));

    // Storing a path again replaces its picture without growing the cache.
    auto replacement = Texture::Create(8, 8);
    cache.CacheImage(PathOf(n), replacement);
    EXPECT_EQ(cache.GetCachedImage(PathOf(n)), replacement);
    EXPECT_EQ(cache.size(), n);

    for (size_t i = n + 1; i < 3 * n; ++i) cache.CacheImage(PathOf(i), Texture::Create(4, 4));
    EXPECT_EQ(cache.size(), n);
    EXPECT_FALSE(cache.GetCachedImage(PathOf(2)));
    EXPECT_EQ(shown->width(), 4) << "the shown cell's picture outlives its cache entry";
    cache.ClearForTests();
}

}  // namespace
}  // namespace bm
