/*
 * Opens the reward card for stage prizes and takes the player home from it. Both public card
 * methods fill in texts and scale and go through ShowCard, which hands the two callbacks to the
 * dialog. The two ways home share the step to the next level and leave flags in Reg for the home
 * scene.
 */
#include "rewards/stage_prize_cards.h"

#include <utility>

#include "data/game_record.h"
#include "engine/core/log.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "rewards/stage_item_upgraded_dialog_context.h"

namespace bm {
namespace {

constexpr const char* kCard = "StageItemUpgradedDialog";

// Returns false if the dialog is unavailable or does not open. The caller then has to carry on
// itself, as the wheel does by running its own onBack.
bool ShowCard(const std::string& sprite, const std::string& name, const std::string& button,
              float scale, std::function<void()> onButton, std::function<void()> onBack) {
    if (!DialogUtil::IsAvailable(kCard)) {
        Log::Warning("stage prize: no reward card; the prize is kept without it");
        return false;
    }
    StageItemUpgradedDialogContext context("", sprite, LocalizedText::Text("capital_reward"), name,
                                           button, std::move(onButton), scale, "");
    context.onClosedWithoutButton = std::move(onBack);
    return DialogUtil::ShowDialogWithContext(kCard, std::move(context)) != nullptr;
}

// Raises the current level by one on each call, for example from 12 to 13, so it should run once
// per prize.
void GoHomeToNextLevel() {
    SceneNavigator::GoHome();
    GameRecord::SetCurrentLevel(GameRecord::CurrentLevel() + 1);
}

}  // namespace

bool StagePrizeCards::ShowBoostCard(int boosts, const std::string& sprite, bool useNow,
                                    std::function<void()> onButton, std::function<void()> onBack) {
    return ShowCard(
        sprite, LocalizedText::Format("boost_x", boosts),
        useNow ? LocalizedText::Text("capital_use_now") : LocalizedText::UpperText("claim"), 2,
        std::move(onButton), std::move(onBack));
}

bool StagePrizeCards::ShowRareStickmanCard(const std::string& sprite,
                                           std::function<void()> onButton,
                                           std::function<void()> onBack) {
    return ShowCard(sprite, LocalizedText::Text("capital_rare"),
                    LocalizedText::Text("capital_upgrade"), 1.5f, std::move(onButton),
                    std::move(onBack));
}

void StagePrizeCards::GoHomeToBoostGuide() {
    Reg::Get().isShowBoostGuide = true;
    GoHomeToNextLevel();
}

void StagePrizeCards::GoHomeToShowcase(std::shared_ptr<StickUpgradeItem> item) {
    GoHomeToNextLevel();
    Reg& reg = Reg::Get();
    reg.isShowStickmanShowcaseDialog = true;
    // Reg now shares ownership, so the item outlives the card and the wheel.
    reg.rareStickmanItem = std::move(item);
}

}  // namespace bm
