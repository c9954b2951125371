#pragma once
// One level of the level configuration: its star ink thresholds, limits, pass rate and tip keys.

#include <string>

#include <nlohmann/json.hpp>

namespace bm {

struct LevelInfo {
    int Id = 0;
    int TwoStarInk = 2000;    // ink at or under which two stars are earned
    int ThreeStarInk = 1000;  // the same for three stars
    std::string ImgUrl;
    int LinesLimitedNum = 0;  // none when 0 or less
    int InkLimitedNum = 0;    // none when 0 or less; used only without a line limit
    float PassRate = 0;
    std::string nextLevelTipKey;
    std::string enterLevelTipKey;
    std::string titleTipKey;

    // One element of the configuration's "levels".
    static LevelInfo ParseLevelInfo(const nlohmann::json& node);
};

}  // namespace bm
