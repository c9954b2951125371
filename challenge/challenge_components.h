#pragma once
// Makes challenge mode's component types (the challenge list, its dialogs) known to templates.

namespace bm {
void RegisterChallengeComponents();
}
