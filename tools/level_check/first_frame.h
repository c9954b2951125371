#pragma once
// A level scene loaded as a returning player opens it and drawn once: the picture the level
// tools make their cells from.

#include <optional>

#include "engine/render/image.h"

namespace bm {

class RenderSystem;

// The whole screen after the level's first frame; nothing (and a warning) when the level has no
// scene.
std::optional<Image> DrawFirstFrame(RenderSystem& renderer, int levelId);

}  // namespace bm
