/*
 * Builds one picture out of many level frames in two passes. The first draws each level through
 * the renderer and averages it down to a cell; the second copies the cells into a grid with a gap
 * around each. The cells come first because the sheet's size follows from theirs. Pixels are three
 * bytes each, row by row, so a channel sits at (y * width + x) * 3 + c.
 */
#include "tools/level_check/contact_sheet.h"

#include <algorithm>

#include "tools/level_check/first_frame.h"

namespace bm {

Image ContactSheet::Shrink(const Image& image, int factor) {
    Image out;
    // Division rounds down, so pixels at the right and bottom that fill no whole block are left
    // out; factor must be at least 1.
    out.width = image.width / factor;
    out.height = image.height / factor;
    out.rgb.assign(static_cast<size_t>(out.width * out.height * 3), 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += image.rgb[static_cast<size_t>(
                            ((y * factor + dy) * image.width + x * factor + dx) * 3 + c)];
                out.rgb[static_cast<size_t>((y * out.width + x) * 3 + c)] =
                    static_cast<std::uint8_t>(sum / (factor * factor));
            }
    return out;
}

std::optional<Image> ContactSheet::Render(RenderSystem& renderer,
                                          const std::vector<int>& levelIds) {
    std::vector<Image> cells;
    int cellW = 0, cellH = 0;
    for (int id : levelIds) {
        std::optional<Image> frame = DrawFirstFrame(renderer, id);
        if (frame) {
            cells.push_back(Shrink(*frame, kShrink));
            cellW = cells.back().width;
            cellH = cells.back().height;
        } else {
            // The empty cell keeps the level's place, so those after it do not move up.
            cells.emplace_back();
        }
    }
    // No frame was drawn, or no ids were given, so there is no cell size to lay out.
    if (cellW == 0) return std::nullopt;
    int columns = std::min<int>(kColumns, static_cast<int>(cells.size()));
    // Rounds up: 7 cells give (7 + 4) / 5 = 2 rows.
    int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    Image sheet;
    sheet.width = columns * cellW + (columns + 1) * kGap;
    sheet.height = rows * cellH + (rows + 1) * kGap;
    // This darker grey stays visible in the gaps and in unfilled places of the last row.
    sheet.rgb.assign(static_cast<size_t>(sheet.width * sheet.height * 3), 64);
    for (size_t i = 0; i < cells.size(); ++i) {
        int left = kGap + static_cast<int>(i % kColumns) * (cellW + kGap);
        int top = kGap + static_cast<int>(i / kColumns) * (cellH + kGap);
        const Image& cell = cells[i];
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x)
                for (int c = 0; c < 3; ++c) {
                    std::uint8_t v = cell.width == cellW
                                         ? cell.rgb[static_cast<size_t>((y * cellW + x) * 3 + c)]
                                         : 160;
                    sheet.rgb[static_cast<size_t>(((top + y) * sheet.width + left + x) * 3 + c)] =
                        v;
                }
    }
    return sheet;
}

}  // namespace bm
