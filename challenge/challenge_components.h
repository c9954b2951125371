#pragma once
// Makes challenge mode's component types (the challenge list, its dialogs) known to templates,
// and gives the navigator the stage dealer it uses when a run begins.

namespace bm {
void RegisterChallengeComponents();
}
