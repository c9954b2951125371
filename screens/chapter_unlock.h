#pragma once
// Opening the chapter after a given one for coins, as the chapter-clear and unlock-chapter
// dialogs offer it: 400 coins a missing star, 1500 at most.

namespace bm {

class ChapterInfo;

namespace ChapterUnlock {

inline constexpr int kCoinsPerStar = 400;
inline constexpr int kMaxCost = 1500;

// The coins for the stars missing; none missing (or fewer than none) costs nothing.
int CostOf(int missingStars);
// The chapter that holds the level after the chapter's last one; null after the last chapter.
const ChapterInfo* NextChapter(const ChapterInfo& chapter);

enum class Result { Unlocked, NothingToUnlock, ShortOfCoins };

// With at least cost coins: takes them, starts the next chapter's first level, raises the
// highest unlocked chapter to it and saves. Takes nothing when there is no next chapter or
// nothing to pay, nor when the coins fall short.
Result BuyNextChapter(const ChapterInfo& chapter, int cost);
// The dialogs' buy button: the purchase, or the coin shop when the coins fall short. True when
// the chapter was bought and the dialog may close.
bool BuyNextChapterOrShop(const ChapterInfo& chapter, int cost);

}  // namespace ChapterUnlock
}  // namespace bm
