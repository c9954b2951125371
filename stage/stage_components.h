#pragma once
// Makes the stage components known to templates by name.

namespace bm {
void RegisterStageComponents();
}
