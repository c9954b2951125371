// Steps of the end of attempt owned by level features that come later: gameplay recording.
// Each is called at its place and does nothing yet.
#include "level/game_controller.h"

namespace bm {

void GameController::StopRecord() {}
void GameController::CancleRecord() {}

}  // namespace bm
