/*
 * Chooses gifts from the player's progress, using fixed rules first and random draws after them.
 * The result page's gift depends on the display level of the current level and on whether it is a
 * first clear. Scratch card prizes come from a weighted walk over a table, with excluded kinds
 * removed beforehand. The singleton's tables are filled once on construction and only read
 * afterwards, so the outcome varies with GameRecord, the platform and user settings and the shared
 * random generator.
 */
#include "data/gift_manager.h"

#include <algorithm>

#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/random.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

// Without the stage there is no stickman to win on a scratch card.
GiftType ScratchCardUnlessStageHidden() {
    return PlatformUtils::IsHideStickmanStage() ? GiftType::Coin_240 : GiftType::ScratchCard;
}

// The weights add up to 100. The stickman's 0 keeps it out of the draw while other entries have
// weight, so it comes from the forced dream card.
std::vector<ScratcherRewardItemValue> CardTable() {
    return {{GiftType::Stickman, 0},
            {GiftType::Boost1, 20},
            {GiftType::Boost2, 10},
            {GiftType::Coin_200_300, 50},
            {GiftType::Coin_300_500, 20}};
}

}  // namespace

GiftManager& GiftManager::Instance() {
    static GiftManager instance;
    return instance;
}

GiftManager::GiftManager() : luckyCardValues(CardTable()), dreamCardValues(CardTable()) {}

bool GiftManager::IsShowWinpageVideoButton() const {
    int d = DisplayLevel();
    if (d == 5 || d == 9) return true;
    // The lower bound of 10 matters: without it, 2, 4 and 7 would show the button as well.
    int last = d % 10;
    return d >= 10 && (last == 2 || last == 4 || last == 7 || last == 9);
}

bool GiftManager::IsLoadDoubleAd() const {
    int d = DisplayLevel();
    if (d == 9) return true;
    int last = d % 10;
    return d >= 10 && (last == 2 || last == 4 || last == 7 || last == 9);
}

bool GiftManager::EnableSpinToBall() const {
    return DisplayLevel() > 14;
}

GiftType GiftManager::GetWinpageGiftType() const {
    return GetNormalGiftType(DisplayLevel());
}

GiftType GiftManager::GetNormalGiftType(int displayLevel) const {
    // Equal counts as a first clear, since winning a level has already raised the highest passed
    // one to it.
    bool firstClear = GameRecord::CurrentLevel() >= GameRecord::MaxPassedLevel();
    if (displayLevel <= 29 && firstClear) {
        switch (displayLevel) {
            case 5:
            case 22:
                return GiftType::SpinReward_Box;
            case 12:
            case 29:
                return GiftType::SpinReward;
            case 17:
            case 27:
                return ScratchCardUnlessStageHidden();
            default:
                return GiftType::Coin_240;
        }
    }
    if (displayLevel >= 30 && displayLevel % 10 == 7) return ScratchCardUnlessStageHidden();
    // 60 of the 100 values, 0 to 59, lead to a spin.
    if (Random::Range(0, 100) <= 59)
        return Random::Range(0, 2) == 1 ? GiftType::SpinReward_Box : GiftType::SpinReward;
    return GiftType::Coin_240;
}

GiftType GiftManager::GetScatcherGiftType(const std::vector<ScratcherRewardItemValue>& table,
                                          const std::vector<GiftType>& removeGiftTypeList) {
    if (table.empty()) return GiftType::None;
    // Works on a copy, because the caller's table must keep its rows for later draws.
    std::vector<ScratcherRewardItemValue> copy = table;
    std::erase_if(copy, [&](const ScratcherRewardItemValue& item) {
        return std::find(removeGiftTypeList.begin(), removeGiftTypeList.end(), item.itemType) !=
               removeGiftTypeList.end();
    });
    if (copy.empty()) return GiftType::None;
    int sum = 0;
    for (const auto& item : copy) sum += item.chance;
    // The value lies between 0 and sum - 1. In the card table, 35 passes the stickman, then drops
    // to 15 and to 5 at the boosts, and 5 < 50 picks Coin_200_300.
    int r = sum > 0 ? Random::Range(0, sum) : 0;
    for (const auto& item : copy) {
        if (r < item.chance) return item.itemType;
        r -= item.chance;
    }
    return copy.front().itemType;
}

std::array<GiftType, 2> GiftManager::GetScatcherGiftTypeList() const {
    std::vector<GiftType> excluded;
    if (UserStrategy::IsDisableRewardBoost()) excluded = {GiftType::Boost1, GiftType::Boost2};
    GiftType lucky = GetScatcherGiftType(luckyCardValues, excluded);
    // Keeps the second draw from giving the stickman twice.
    if (lucky == GiftType::Stickman) excluded.push_back(GiftType::Stickman);
    GiftType dream =
        DisplayLevel() == 17 && GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) <= 17
            ? GiftType::Stickman
            : GetScatcherGiftType(dreamCardValues, excluded);
    return {lucky, dream};
}

GiftType GiftManager::GetChallengeGiftType() const {
    return Random::Range(0, 2) == 1 ? GiftType::SpinReward_Box : GiftType::SpinReward;
}

}  // namespace bm
