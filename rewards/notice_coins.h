#pragma once
// Coins a reward notice hands out. They are credited and saved the moment the notice grants
// them, together with the daily allowance they pay, in one write of the store; the coin flight
// that follows is only their picture. A back key, a scene change or a killed process can then
// neither lose them nor, since nothing is credited later, pay them twice.

#include "engine/core/math.h"
#include "rewards/reward_notice_contexts.h"

namespace bm {

class NoticeCoins {
public:
    static void Credit(int coins, DailyAllowance allowance);
    static void Fly(int coins, Vec3 from);
};

// Installed by the stage at start-up: unlocks the subscriber's stickman. Without a stage the
// unlock is only logged.
class VipStickman {
public:
    static inline void (*unlock)() = nullptr;
    static void Unlock();
};

}  // namespace bm
