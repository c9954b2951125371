#pragma once
// Makes the stage components known to templates by name, and gives the platform the stage's
// ceiling of welcome-back fans.

namespace bm {
void RegisterStageComponents();
}
