#include "data/gift_manager.h"

#include "data/game_record.h"
#include "engine/core/random.h"

namespace bm {

GiftManager& GiftManager::Instance() {
    static GiftManager instance;
    return instance;
}

bool GiftManager::IsShowWinpageVideoButton() const {
    int d = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    if (d == 5 || d == 9) return true;
    int last = d % 10;
    return d >= 10 && (last == 2 || last == 4 || last == 7 || last == 9);
}

GiftType GiftManager::GetChallengeGiftType() const {
    return Random::Range(0, 2) == 1 ? GiftType::SpinReward_Box : GiftType::SpinReward;
}

}  // namespace bm
