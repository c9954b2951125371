#include "data/gift_manager.h"

#include "data/game_record.h"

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

}  // namespace bm
