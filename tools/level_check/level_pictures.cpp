/*
 * Cuts the bottom part out of a level's first frame and shrinks it into a cell picture. WriteAll
 * takes the levels one at a time through Render and saves each result, gathering the ids that gave
 * no picture or no file.
 */
#include "tools/level_check/level_pictures.h"

#include <algorithm>
#include <string>

#include "data/screenshot_size.h"
#include "tools/level_check/contact_sheet.h"
#include "tools/level_check/first_frame.h"

namespace bm {

std::optional<Image> LevelPictures::Render(RenderSystem& renderer, int levelId) {
    std::optional<Image> frame = DrawFirstFrame(renderer, levelId);
    if (!frame) return std::nullopt;
    // The win screenshot's rectangle: the bottom rows of the screen, its full width.
    int width = std::min(Size::width(), frame->width);
    // Clamped to the frame, so the first row copied below, frame height minus this height, can't
    // go negative.
    int height = std::min(Size::height(), frame->height);
    Image below;
    below.width = width;
    below.height = height;
    below.rgb.reserve(static_cast<size_t>(width * height * 3));
    // With a 1080 x 1920 frame and a height of 1620, rows 300 to 1919 are copied.
    for (int y = frame->height - height; y < frame->height; ++y) {
        auto row = frame->rgb.begin() + static_cast<std::ptrdiff_t>(y * frame->width * 3);
        below.rgb.insert(below.rgb.end(), row, row + width * 3);
    }
    return ContactSheet::Shrink(below, kShrink);
}

std::vector<int> LevelPictures::WriteAll(RenderSystem& renderer, const std::vector<int>& levelIds,
                                         const std::filesystem::path& folder) {
    std::vector<int> failed;
    for (int id : levelIds) {
        std::optional<Image> picture = Render(renderer, id);
        if (!picture || !picture->SavePng(folder / (std::to_string(id) + ".png")))
            failed.push_back(id);
    }
    return failed;
}

}  // namespace bm
