#pragma once
// Where the picture of a level cell or chapter cell comes from: the level's win screenshot (where
// the cell allows it), the picture folder, else the resource "Screenshots/{id}"; each file is
// decoded once and then served from LevelImageCache.

#include <memory>

namespace bm {

class RawImage;
class Texture;

namespace LevelScreenshot {

// Null when no source has a picture of the level.
std::shared_ptr<Texture> LookUp(int realLevelId, bool useWinScreenshot);

// Shows the texture in the image; without one the image is hidden and emptied.
void Show(RawImage* image, std::shared_ptr<Texture> texture);

}  // namespace LevelScreenshot
}  // namespace bm
