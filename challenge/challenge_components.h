#pragma once
// The challenge mode's part of the start-up: the stage dealer the navigator uses when a run
// begins.

namespace bm {
void RegisterChallengeComponents();
}
