#pragma once
// The component types of the screens folder, for templates.

namespace bm {

void RegisterScreensComponents();

}  // namespace bm
