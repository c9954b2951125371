#pragma once
// The component types of the level folder, for templates.

namespace bm {

void RegisterLevelComponents();

}  // namespace bm
