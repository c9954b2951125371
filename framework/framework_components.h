#pragma once
// Makes the framework's component types (dialogs, localized texts, audio) known to templates.

namespace bm {
void RegisterFrameworkComponents();
}
