/*
 * Turns one node of the level configuration into a LevelInfo, reading field by field through
 * JsonRead and returning the record by value.
 */
#include "data/level_info.h"

#include "data/json_read.h"

namespace bm {

LevelInfo LevelInfo::ParseLevelInfo(const nlohmann::json& node) {
    LevelInfo info;
    info.Id = JsonRead::Int(node, "id");
    std::vector<int> stars = JsonRead::IntList(node, "star_config");
    // Element 0 of the star list is not read.
    if (stars.size() >= 3) {
        // A list with fewer than three entries leaves the thresholds at 2000 and 1000, and the
        // screenshot is not read either.
        info.TwoStarInk = stars[1];
        info.ThreeStarInk = stars[2];
        info.ImgUrl = JsonRead::Text(node, "screen_shot");
    }
    info.LinesLimitedNum = JsonRead::Int(node, "lines_limited");
    info.InkLimitedNum = JsonRead::Int(node, "ink_limited");
    info.PassRate = JsonRead::Float(node, "pass_rate");
    info.nextLevelTipKey = JsonRead::Text(node, "next_level_tip");
    info.enterLevelTipKey = JsonRead::Text(node, "enter_level_tip");
    info.titleTipKey = JsonRead::Text(node, "title_tip");
    return info;
}

}  // namespace bm
