#pragma once
// What the unlock-chapter notice is opened with: the chapter whose stars fall short, how many
// are missing, and whether to offer the next chapter for coins.

#include "data/chapter_info.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

struct UnlockChapterDialogContext : DialogContext {
    ::bm::ChapterInfo ChapterInfo;
    int MissingStarCount = 0;
    bool IsEnabelCostCoin = false;

    UnlockChapterDialogContext(const ::bm::ChapterInfo& chapterInfo, int missingStarCount,
                               bool isEnabelCostCoin)
        : ChapterInfo(chapterInfo),
          MissingStarCount(missingStarCount),
          IsEnabelCostCoin(isEnabelCostCoin) {}
};

}  // namespace bm
