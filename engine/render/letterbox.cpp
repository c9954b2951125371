/*
 * Places a frame of fixed proportions inside an output and maps output points back into it; ToGame
 * works on the rectangle Fit returned, so both must be given the same game size.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace bm {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int gameWidth, int gameHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return {};
    // The smaller ratio lets both sides fit: 1280x720 for 1080x1920 gives min(1.185, 0.375) =
    // 0.375, so a 405x720 frame at x = 437.
    float scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(gameWidth),
                           static_cast<float>(outputHeight) / static_cast<float>(gameHeight));
    int w = static_cast<int>(static_cast<float>(gameWidth) * scale);
    int h = static_cast<int>(static_cast<float>(gameHeight) * scale);
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

bool Letterbox::ToGame(Vec2 output, int gameWidth, int gameHeight, Vec2& game) const {
    // Fit returns an empty box for non-positive sizes; dividing by it must be avoided.
    if (width <= 0 || height <= 0) {
        game = {};
        return false;
    }
    float gx = (output.x - static_cast<float>(x)) * static_cast<float>(gameWidth) /
               static_cast<float>(width);
    float gy = (output.y - static_cast<float>(y)) * static_cast<float>(gameHeight) /
               static_cast<float>(height);
    auto w = static_cast<float>(gameWidth), h = static_cast<float>(gameHeight);
    bool inside = gx >= 0 && gy >= 0 && gx <= w && gy <= h;
    game = {std::clamp(gx, 0.0f, w), std::clamp(gy, 0.0f, h)};
    return inside;
}

}  // namespace bm
