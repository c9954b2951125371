#pragma once
// One picture of many levels: the first frame of each level scene, scaled down and laid out in
// rows of a fixed number of columns, in play order.

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace bm {

class RenderSystem;

struct ContactSheet {
    static constexpr int kColumns = 5;
    static constexpr int kShrink = 5;  // each cell is the screen divided by this
    static constexpr int kGap = 8;     // pixels between cells

    // Needs the headless game with a renderer. A level whose scene is missing gets an empty
    // (grey) cell.
    static std::optional<Image> Render(RenderSystem& renderer, const std::vector<int>& levelIds);
    // A box-filtered copy, factor times smaller in each direction.
    static Image Shrink(const Image& image, int factor);
};

}  // namespace bm
