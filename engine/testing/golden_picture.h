#pragma once
// What the picture tests share: the switch that rewrites a golden picture and how far a frame
// is from it.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/render/image.h"

namespace bm::testing {

// BM_UPDATE_GOLDEN=1 rewrites the committed pictures; any other value compares as usual, so
// "0" never overwrites one by accident.
inline bool UpdateGoldenRequested() {
    const char* update = std::getenv("BM_UPDATE_GOLDEN");
    return update && std::strcmp(update, "1") == 0;
}

struct PictureDifference {
    double mean = 0;      // per channel, 0..255
    double farShare = 0;  // pixels with a channel off by more than 32
};

// Pictures of different sizes are as far apart as can be.
inline PictureDifference Compare(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return {255, 1};
    PictureDifference d;
    size_t far = 0, n = static_cast<size_t>(a.width) * a.height;
    if (n == 0) return d;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int diff = std::abs(int(a.rgb[i * 3 + c]) - int(b.rgb[i * 3 + c]));
            sum += diff;
            worst = std::max(worst, diff);
        }
        far += worst > 32;
    }
    d.mean = sum / (3.0 * n);
    d.farShare = static_cast<double>(far) / n;
    return d;
}

}  // namespace bm::testing
