/*
 * Builds the context the continue page reads, passing the origin string to the DialogContext base
 * and moving the by-value class arguments into place.
 */
#include "screens/new_more_solution_dialog_context.h"

namespace bm {

NewMoreSolutionDialogContext::NewMoreSolutionDialogContext(int level, int starCount, int style,
                                                           WinPageDialogContext winContext,
                                                           std::string from)
    : DialogContext(std::move(from)),
      Level(level),
      StarCount(starCount),
      Style(style),
      WinContext(std::move(winContext)) {}

}  // namespace bm
