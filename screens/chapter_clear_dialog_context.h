#pragma once
// What the chapter-clear dialog is opened with: the chapter just played through, whether the
// next one is open, and the stars held toward it and still missing.

#include "data/chapter_info.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

struct ChapterClearDialogContext : DialogContext {
    ::bm::ChapterInfo ChapterInfo;
    bool IsToNextChapter = false;
    int StarCount = 0;
    int ExtraStarCount = 0;
    int TotalStarCount = 0;  // carried, not shown

    ChapterClearDialogContext(const ::bm::ChapterInfo& chapterInfo, bool isToNextChapter,
                              int starCount, int extraStarCount, int totalStarCount)
        : ChapterInfo(chapterInfo),
          IsToNextChapter(isToNextChapter),
          StarCount(starCount),
          ExtraStarCount(extraStarCount),
          TotalStarCount(totalStarCount) {}
};

}  // namespace bm
