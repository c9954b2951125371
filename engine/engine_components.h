#pragma once
// Makes the engine's own component types known to templates by name.

namespace bm {
void RegisterEngineComponents();
}
