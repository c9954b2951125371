#pragma once
// Makes the platform bridge components known to templates by name.

namespace bm {
void RegisterPlatformComponents();
}
