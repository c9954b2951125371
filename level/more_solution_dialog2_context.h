#pragma once
// What a win with fewer than three stars hands to the continue page.

#include <string>

#include "framework/dialogs/dialog_context.h"
#include "level/win_page_dialog_context.h"

namespace bm {

struct MoreSolutionDialog2Context : DialogContext {
    int Level = 0;  // the level's order
    int StarCount = 0;
    WinPageDialogContext WinContext;

    MoreSolutionDialog2Context(int level, int starCount, WinPageDialogContext winContext,
                               std::string from = "");
};

}  // namespace bm
