#pragma once
// What the countdown variant of the continue page is opened with.

#include <string>

#include "framework/dialogs/dialog_context.h"
#include "level/win_page_dialog_context.h"

namespace bm {

struct NewMoreSolutionDialogContext : DialogContext {
    int Level = 0;  // the level's order
    int StarCount = 0;
    int Style = 0;  // 0: with the countdown; 1: without
    WinPageDialogContext WinContext;

    NewMoreSolutionDialogContext(int level, int starCount, int style,
                                 WinPageDialogContext winContext, std::string from = "");
};

}  // namespace bm
