/*
 * Prices the next chapter and sells it for coins, opening the shop when the balance is short. The
 * checks come before the first change, so a refused purchase costs nothing.
 */
#include "screens/chapter_unlock.h"

#include <algorithm>

#include "data/chapter_info.h"
#include "data/game_record.h"
#include "framework/navigation/scene_navigator.h"
#include "rewards/shop_dialog.h"

namespace bm::ChapterUnlock {

int CostOf(int missingStars) {
    // A negative count is taken as 0 stars, and the price stops at kMaxCost.
    return std::min(kMaxCost, std::max(0, missingStars) * kCoinsPerStar);
}

const ChapterInfo* NextChapter(const ChapterInfo& chapter) {
    return GameRecord::GetChapterByLevel(chapter.GetLastLevel() + 1);
}

Result BuyNextChapter(const ChapterInfo& chapter, int cost) {
    const ChapterInfo* next = NextChapter(chapter);
    if (!next || cost <= 0) return Result::NothingToUnlock;
    if (GameRecord::CoinsVolume() < static_cast<float>(cost)) return Result::ShortOfCoins;
    int nextId = next->id;
    GameRecord::CostCoins(static_cast<float>(cost));
    SceneNavigator::GotoLevel(chapter.GetLastLevel() + 1, true);
    // An unlock never takes back a chapter unlocked before.
    int& unlocked = GameRecord::StarInfo().maxUnlockedChapter;
    // With 5 as the highest unlocked chapter, buying chapter 4 leaves 5.
    unlocked = std::max(unlocked, nextId);
    GameRecord::Save();
    return Result::Unlocked;
}

bool BuyNextChapterOrShop(const ChapterInfo& chapter, int cost) {
    Result result = BuyNextChapter(chapter, cost);
    if (result == Result::ShortOfCoins) ShopDialog::ShowDialog(true);
    // False also when the shop was opened, so the caller can keep its dialog up.
    return result == Result::Unlocked;
}

}  // namespace bm::ChapterUnlock
