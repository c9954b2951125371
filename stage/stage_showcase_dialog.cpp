/*
 * Builds the venue list and keeps the game paused while it is open. Show makes the cells from the
 * store's venues, and a cell compares its venue's level with the store's current one to choose its
 * wording and tint. The holding_ flag records that a pause is still owed back, which Close or
 * OnDestroy settles, whichever comes first.
 */
#include "stage/stage_showcase_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/eased.h"
#include "framework/localization/localized_text.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

// The status words in the player's language; English where a language file lacks them.
std::string Status(const char* key, const char* english) {
    std::string text = LocalizedText::Text(key);
    return text.empty() ? english : text;
}

}  // namespace

void StageShowcaseCell::Fields(FieldReader& f) {
    f("statusText", statusText)("nameText", nameText)("heartsText", heartsText);
    f("previewImage", previewImage)("grayscaleMeterial", grayscaleMeterial);
}

void StageShowcaseCell::SetStageInfo(const StickStageLevel& venue, const std::string& sprite) {
    stageInfo = venue;
    if (nameText) nameText->text = venue.name;
    if (heartsText) {
        heartsText->text = std::to_string(venue.hearts);
        // A venue with a threshold of 0 hides its number; setting the state both ways lets a cell
        // be filled again with another venue.
        heartsText->gameObject()->SetActive(venue.hearts != 0);
    }
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    // Without a store the player counts as being at level 1, so level 2 reads as next and level 3
    // as locked.
    int current = store ? store->GetStageLevel() : 1;
    // At current level 2, venues 1 and 2 keep their colours while 3 and above are tinted, so the
    // next venue is gray as well, though its wording differs from the locked ones.
    bool gray = venue.level > current;
    if (statusText) {
        if (venue.level < current)
            statusText->text = Status("stage_status_unlocked", "Unlocked");
        else if (venue.level == current)
            statusText->text = Status("stage_status_current", "Current");
        else if (venue.level == current + 1)
            statusText->text = Status("stage_status_next", "Next");
        else
            statusText->text = Status("stage_status_locked", "Locked");
    }
    if (previewImage) {
        previewImage->sprite = sprite;
        previewImage->color = gray ? grayscaleMeterial : Color::White();
    }
}

void StageShowcaseDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("contenTransform", contenTransform);
    f("stageCellPrefab", stageCellPrefab)("seperatorPrefab", seperatorPrefab);
    f("stageSprites", stageSprites);
}

void StageShowcaseDialog::Show() {
    Dialog::Show();
    BuildCells();
    PauseHolds::Hold(this);
    holding_ = true;
    if (dialogContainer) {
        Transform& t = dialogContainer->transform();
        // Starting at zero in x and y gives the tween to 1 its pop-in over half a second.
        t.SetLocalScale({0, 0, 1});
        // Real time: game time stands still under the list.
        popIn = Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack);
        popIn->SetUnscaledTime().SetLink(dialogContainer.Get());
    }
}

void StageShowcaseDialog::BuildCells() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    // With no store or no content object the dialog still opens and pauses, only with an empty
    // list.
    if (!store || !contenTransform) return;
    Transform* parent = &contenTransform->transform();
    const auto& venues = store->GetStageLevels();
    if (stageSprites.size() < venues.size())
        Log::Warning("venue list: fewer preview pictures than venues; the rest show none");
    for (size_t i = 0; i < venues.size(); ++i) {
        // Separators stand between cells only: three venues get two.
        if (i > 0 && !seperatorPrefab.empty()) Templates::Instantiate(seperatorPrefab, parent);
        GameObject* made = Templates::Instantiate(stageCellPrefab, parent);
        auto* cell = made ? made->GetComponent<StageShowcaseCell>() : nullptr;
        if (!cell) {
            Log::Warning("venue list: no venue cell in " + stageCellPrefab);
            // Every row uses the same prefab, so the list ends at the first failure instead of
            // repeating the warning for each venue.
            return;
        }
        // Pictures are matched to venues by position, so both lists must keep the same order.
        cell->SetStageInfo(venues[i], i < stageSprites.size() ? stageSprites[i] : "");
    }
}

void StageShowcaseDialog::Close() {
    // Clearing the flag after the release keeps a later OnDestroy from releasing the same hold
    // twice.
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
    Dialog::Close();
}

void StageShowcaseDialog::OnDestroy() {
    // Left by a scene change without Close: play must not stay stopped.
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
}

}  // namespace bm
