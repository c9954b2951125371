#pragma once
// Makes the platform bridge components known to templates by name, and gives the registry its
// question for the Android side's folders.

namespace bm {
void RegisterPlatformComponents();
}
