#pragma once
// Registers the rewards' component types and template methods.

namespace bm {

void RegisterRewardsComponents();

}  // namespace bm
