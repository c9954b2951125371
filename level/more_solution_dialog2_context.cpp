/*
 * Passes from to the DialogContext base and moves the win context, taken by value, into its
 * member, so the page has its own.
 */
#include "level/more_solution_dialog2_context.h"

namespace bm {

MoreSolutionDialog2Context::MoreSolutionDialog2Context(int level, int starCount,
                                                       WinPageDialogContext winContext,
                                                       std::string from)
    : DialogContext(std::move(from)),
      Level(level),
      StarCount(starCount),
      WinContext(std::move(winContext)) {}

}  // namespace bm
