#pragma once
// The stars of a won attempt from the ink it used.

namespace bm {

struct StarRule {
    int twoStarInk = 0;
    int threeStarInk = 0;
    bool limitedLevel = false;  // the level limits lines or ink
    bool hintShown = false;     // the hint was applied in this attempt
};

// Above the two-star ink one star, at or under the three-star ink three, else two; a limited
// level or an applied hint always gives three.
constexpr int StarsForInk(int inkUsed, const StarRule& rule) {
    int stars = inkUsed > rule.twoStarInk ? 1 : (inkUsed <= rule.threeStarInk ? 3 : 2);
    if (rule.limitedLevel || rule.hintShown) stars = 3;
    return stars;
}

}  // namespace bm
