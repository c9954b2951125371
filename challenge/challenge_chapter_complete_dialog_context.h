#pragma once
// What opens the chapter-complete card: the challenge's name (which also finds its picture) and
// the chapter just finished.

#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct ChallengeChapterCompleteDialogContext : DialogContext {
    std::string ChallengeName;
    int Chapter = 0;

    ChallengeChapterCompleteDialogContext(std::string challengeName, int chapter)
        : ChallengeName(std::move(challengeName)), Chapter(chapter) {}
};

}  // namespace bm
