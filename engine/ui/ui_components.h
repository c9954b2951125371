#pragma once
// Makes the UI's component types and the "rect" object key known to templates.

namespace bm {
void RegisterUiComponents();
}
