#include "framework/navigation/base_page_controller.h"

#include "data/game_record.h"
#include "engine/input/input.h"

namespace bm {

void BasePageController::Awake() {
    Input::SetMultiTouchEnabled(false);
}

void BasePageController::Update() {
    if (Input::GetKeyDown(Key::Back)) OnBackPressed();
}

void BasePageController::OnBackPressed() {
    HandleBackEvent();
}

void BasePageController::OnApplicationPause(bool paused) {
    if (paused) GameRecord::Save();
}

}  // namespace bm
