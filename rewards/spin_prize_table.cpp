/*
 * Builds the cells of the lucky spin and picks among them. Build takes the eight rows for the
 * current stage, shuffles them and adds the empty centre. A spin's cell comes either from
 * ForcedFirstPrize with FirstCellOf or from DrawByWeight, which other prize lists can use too.
 */
#include "rewards/spin_prize_table.h"

#include "data/user_strategy.h"
#include "engine/core/random.h"
#include "framework/helpers/collection_helper.h"
#include "platform/platform_utils.h"

namespace bm {

std::vector<SpinRewardItemValue> SpinPrizeTable::Rows(bool hiddenStage) {
    using T = SpinRewardItemType;
    // A weight of 0 keeps the prize on the wheel but out of the draw. Weights are relative:
    // without double coins the hidden-stage rows total 90 instead of 100, and every other prize
    // becomes a little likelier.
    float doubleCoins = UserStrategy::IsDoubleCoinsFuncEnable() ? 0.0f : 10.0f;
    if (hiddenStage)
        return {{T::CoinPackSmall, 100, 20}, {T::CoinPackMedium, 200, 20},
                {T::CoinPack300, 300, 10},   {T::CoinPack500, 500, 5},
                {T::CoinPack50, 50, 10},     {T::CoinPack150, 150, 15},
                {T::CoinPack250, 250, 10},   {T::DoubleCoins, 0, doubleCoins}};
    bool noBoost = UserStrategy::IsDisableRewardBoost();
    return {{T::CoinPackSmall, 100, 10},
            {T::CoinPackMedium, 200, 30},
            {T::CoinPack300, 300, 10},
            {T::CoinPack500, 500, 5},
            {T::Booster1, 1, noBoost ? 0.0f : 20.0f},
            {T::Booster2, 2, noBoost ? 0.0f : 10.0f},
            {T::DoubleCoins, 0, doubleCoins},
            {T::Stickman, 0, 0}};
}

std::vector<SpinRewardItemValue> SpinPrizeTable::Build() {
    auto list = Rows(PlatformUtils::IsHideStickmanStage());
    CollectionHelper::Shuffle(list);
    // Inserted after the shuffle so that the centre stays at index 4; the rows from there on move
    // up by one, which makes nine cells.
    list.insert(list.begin() + CenterIndex, SpinRewardItemValue{SpinRewardItemType::Empty, 0, 0});
    return list;
}

int SpinPrizeTable::FirstCellOf(const std::vector<SpinRewardItemValue>& list,
                                SpinRewardItemType type) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].itemType == type) return i;
    return 0;
}

int SpinPrizeTable::DrawByWeight(const std::vector<SpinRewardItemValue>& list) {
    float total = 0;
    for (const auto& v : list) total += v.chance;
    // Half-open, so r never equals the total and always lands on a weighted cell.
    return DrawByWeight(list, Random::Range(0.0f, total));
}

// Walks the list, taking each weight off r until r falls inside one. With weights 20, 40, 30 and
// 10 and r = 65, it leaves 45, then 5, and 5 < 30 picks index 2.
int SpinPrizeTable::DrawByWeight(const std::vector<SpinRewardItemValue>& list, float r) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[i].itemType == SpinRewardItemType::Empty) continue;
        // The strict comparison keeps a cell of weight 0 from being picked, even when r is 0.
        if (r < list[i].chance) return i;
        r -= list[i].chance;
    }
    return 0;
}

// The order is the priority: the first rule that applies wins, and with none the caller gets no
// forced prize.
std::optional<SpinRewardItemType> SpinPrizeTable::ForcedFirstPrize() {
    if (UserStrategy::IsLuckyRewardBoost()) return SpinRewardItemType::Booster2;
    if (UserStrategy::IsLuckyRewardDoubleCoins()) return SpinRewardItemType::DoubleCoins;
    if (UserStrategy::IsLuckyRewardStickman()) return SpinRewardItemType::Stickman;
    return std::nullopt;
}

}  // namespace bm
