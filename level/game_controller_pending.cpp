// Steps of the end of attempt owned by level features that come later: the story tips. Each is
// called at its place and does nothing yet.
#include "level/game_controller.h"

namespace bm {

void GameController::ShowNextLevelTip() {}

}  // namespace bm
