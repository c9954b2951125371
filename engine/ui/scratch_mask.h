#pragma once
// A cover picture whose texels a finger rubs away: an 8-bit mask over it (255 covered, 0 clear)
// and the texture a raw image draws, the cover with its alpha cut by the mask. Only what changed
// is composed again; the texture is uploaded once per batch of changes.

#include <cstdint>
#include <memory>
#include <vector>

namespace bm {

class Texture;

class ScratchMask {
public:
    // The mask starts fully covered; the cover is copied, not kept.
    explicit ScratchMask(const Texture& cover);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t At(int x, int y) const;
    bool IsClear(int x, int y) const { return At(x, y) == 0; }

    void Fill(std::uint8_t value);
    // Clears the texels of the square [cx - r, cx + r) x [cy - r, cy + r) that lie within r of
    // (cx, cy) and inside the mask.
    void ClearDisc(int cx, int cy, int radius);
    // Clear texels of [x0, x1) x [y0, y1), clipped to the mask.
    int CountClear(int x0, int y0, int x1, int y1) const;

    // The composed picture; call Apply after a batch of changes.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void Apply();

private:
    void Touch(int x0, int y0, int x1, int y1);

    int width_;
    int height_;
    std::vector<std::uint8_t> cover_;  // RGBA rows, top to bottom
    std::vector<std::uint8_t> mask_;
    std::vector<std::uint8_t> composed_;
    std::shared_ptr<Texture> texture_;
    // The region changed since the last Apply; empty when x0 >= x1.
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};

}  // namespace bm
