#pragma once
// The pictures the game ships for level and chapter cells of levels not won yet: each level's
// first frame cut as the win screenshot is (the screen below the HUD bar) and scaled down to
// the size a cell shows, so a cell looks the same before and after the win.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace bm {

class RenderSystem;

struct LevelPictures {
    // 1080 x 1620 below the bar becomes 360 x 540, a little more than a cell shows.
    static constexpr int kShrink = 3;

    // Needs the headless game with a renderer; nothing when the level has no scene.
    static std::optional<Image> Render(RenderSystem& renderer, int levelId);
    // Writes "{id}.png" into the folder for each level; the ids of the levels it could not
    // draw or write.
    static std::vector<int> WriteAll(RenderSystem& renderer, const std::vector<int>& levelIds,
                                     const std::filesystem::path& folder);
};

}  // namespace bm
