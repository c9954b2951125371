/*
 * Rubs holes in a copy of a picture. Fill and ClearDisc change only the mask and widen a dirty
 * rectangle through Touch; nothing shows until Apply rebuilds the alpha inside that rectangle and
 * uploads the result. Colour bytes stay as copied from the cover.
 */
#include "engine/ui/scratch_mask.h"

#include <algorithm>

#include "engine/ui/texture.h"

namespace bm {

ScratchMask::ScratchMask(const Texture& cover)
    : width_(cover.width()),
      height_(cover.height()),
      cover_(cover.rgba().begin(), cover.rgba().end()),
      mask_(static_cast<size_t>(width_) * height_, 255),
      composed_(cover_),
      texture_(Texture::Create(width_, height_)) {
    texture_->SetRgba(composed_.data(), composed_.size());
}

std::uint8_t ScratchMask::At(int x, int y) const {
    // Outside counts as covered, so IsClear is false there.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
    return mask_[static_cast<size_t>(y) * width_ + x];
}

void ScratchMask::Touch(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // An empty region is replaced, not merged: its stale bounds would stretch the new one.
    if (dirtyX0_ >= dirtyX1_) {
        dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, x0);
    dirtyY0_ = std::min(dirtyY0_, y0);
    dirtyX1_ = std::max(dirtyX1_, x1);
    dirtyY1_ = std::max(dirtyY1_, y1);
}

void ScratchMask::Fill(std::uint8_t value) {
    std::fill(mask_.begin(), mask_.end(), value);
    Touch(0, 0, width_, height_);
}

void ScratchMask::ClearDisc(int cx, int cy, int radius) {
    // Widened before multiplying, so a large radius does not overflow int.
    long long r2 = static_cast<long long>(radius) * radius;
    int x0 = std::max(cx - radius, 0), x1 = std::min(cx + radius, width_);
    int y0 = std::max(cy - radius, 0), y1 = std::min(cy + radius, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            long long dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= r2) mask_[static_cast<size_t>(y) * width_ + x] = 0;
        }
    Touch(x0, y0, x1, y1);
}

int ScratchMask::CountClear(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = &mask_[static_cast<size_t>(y) * width_];
        for (int x = x0; x < x1; ++x) count += row[x] == 0;
    }
    return count;
}

void ScratchMask::Apply() {
    if (dirtyX0_ >= dirtyX1_) return;
    for (int y = dirtyY0_; y < dirtyY1_; ++y)
        for (int x = dirtyX0_; x < dirtyX1_; ++x) {
            size_t i = static_cast<size_t>(y) * width_ + x;
            // Starts from the cover's own alpha, so repeated calls do not fade it further: 200
            // under a mask of 128 gives 100.
            composed_[i * 4 + 3] = static_cast<std::uint8_t>(cover_[i * 4 + 3] * mask_[i] / 255);
        }
    // Resetting x is enough, since emptiness is tested on x alone.
    dirtyX0_ = dirtyX1_ = 0;
    texture_->SetRgba(composed_.data(), composed_.size());
}

}  // namespace bm
