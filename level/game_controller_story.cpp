// The story tips of stickman levels: the stickman speaks when his level is entered, the guide
// dialog explains them once, and a won level's tip introduces the next one.
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/story/stickman_enter_tip.h"
#include "level/story/stickman_guide_dialog.h"
#include "level/story/stickman_tip.h"

namespace bm {
namespace {

// The level order whose start shows the stickman guide.
constexpr int kStickmanGuideLevel = 7;

}  // namespace

bool GameController::ShowStickmanEnterTip() {
    Reg& reg = Reg::Get();
    int level = GameRecord::CurrentLevel();
    if (!UserStrategy::IsStickManLevel() || level == reg.lastStickLevel) return false;
    StickmanEnterTip::ShowTip(levelInfo ? LocalizedText::Text(levelInfo->enterLevelTipKey)
                                        : std::string());
    reg.lastStickLevel = level;
    reg.isShowNewChapterInfo = false;
    return true;
}

void GameController::ShowStickmanGuide() {
    if (GameRecord::CurrentLevel() != kStickmanGuideLevel) return;
    if (!CPlayerPrefs::GetBool(PrefKeys::IsShowStickGuide, true)) return;
    if (UserStrategy::IsShowStickmanStage()) return;
    StickmanGuideDialog::ShowDialog();
    CPlayerPrefs::SetBool(PrefKeys::IsShowStickGuide, false);
}

void GameController::ShowNextLevelTip() {
    if (!levelInfo) return;
    StickmanTip::ShowTip(LocalizedText::Text(levelInfo->nextLevelTipKey));
}

}  // namespace bm
