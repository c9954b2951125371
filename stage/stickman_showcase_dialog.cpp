/*
 * Fills a grid two cells wide with the store's stickmen, scrolls it to a requested item and lets a
 * tap change the worn one. Show drives the work in order: base dialog, cells, pop-in, pause hold,
 * scroll, then the subscriber's unlock. Cells do not know each other: a tap changes the store and
 * then raises OnStageStickmanChanged with the new level, and each listening cell redraws itself
 * from that level. The pause hold taken in Show is given back by Close, or by OnDestroy when Close
 * never ran.
 */
#include "stage/stickman_showcase_dialog.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/eased.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

// Equality here rests on these four fields alone: two entries that differ only in another one,
// such as is_rare, still match.
bool SameItem(const StickUpgradeItem& a, const StickUpgradeItem& b) {
    return a.type == b.type && a.id == b.id && a.level == b.level && a.name == b.name;
}

}  // namespace

// A cell.

void StickmanDressCell::Fields(FieldReader& f) {
    f("bgButton", bgButton)("contentImage", contentImage)("stickmanImage", stickmanImage);
    f("rareImage", rareImage)("unlockedBg", unlockedBg)("selectedBg", selectedBg);
}

void StickmanDressCell::Start() {
    Reg::Get().OnStageStickmanChanged.AddListener(this, &StickmanDressCell::MarkWorn);
    listening_ = true;
}

void StickmanDressCell::OnDestroy() {
    // A cell destroyed before Start has nothing to remove, and at shutdown the registry may be
    // gone first, so both are checked before Get.
    if (listening_ && Reg::exists())
        Reg::Get().OnStageStickmanChanged.RemoveListener(this, &StickmanDressCell::MarkWorn);
    listening_ = false;
}

void StickmanDressCell::SetStickInfo(const StickUpgradeItem& item, bool locked) {
    // Stored before MarkWorn runs, because that compares the given level with this item's.
    stickUpgradeItem = item;
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    std::string picture;
    if (store) picture = locked ? store->GetStickmanShade(item) : store->GetStickmanSprite(item);
    MarkWorn(store ? store->GetCurrentStickmanLevel() : 0);
    if (bgButton) bgButton->SetInteractable(!locked);
    if (stickmanImage) {
        // Shades are drawn at their own scale, unlocked sprites at twice theirs.
        float scale = locked ? 1.0f : 2.0f;
        stickmanImage->transform().SetLocalScale({scale, scale, 1});
        stickmanImage->sprite = picture;
        if (!picture.empty()) stickmanImage->SetNativeSize();
    }
    if (rareImage) rareImage->SetActive(item.is_rare);
}

// Runs directly from SetStickInfo for the first look and from the event afterwards. Worn means
// equal levels; the worn cell grows from 380 x 510 to 444 x 580 and its content image turns fully
// transparent.
void StickmanDressCell::MarkWorn(int level) {
    worn_ = level == stickUpgradeItem.level;
    if (bgButton) {
        if (auto* bg = bgButton->gameObject()->GetComponent<UiImage>())
            bg->sprite = worn_ ? selectedBg : unlockedBg;
        if (auto* rect = bgButton->gameObject()->GetComponent<RectTransform>())
            rect->SetSizeDelta(worn_ ? kWornSize : kUnwornSize);
    }
    if (contentImage) contentImage->color = contentImage->color.WithAlpha(worn_ ? 0.0f : 1.0f);
}

void StickmanDressCell::OnClicked() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store || stickUpgradeItem.level == store->GetCurrentStickmanLevel()) return;
    // Items with a positive id are selected by it, the others by level. The event carries the
    // level in both cases, since that is what the cells compare.
    if (stickUpgradeItem.id > 0)
        store->SelectStickmanWithId(stickUpgradeItem.id);
    else
        store->SelectStickmanWithLevel(stickUpgradeItem.level);
    Reg::Get().OnStageStickmanChanged.Invoke(stickUpgradeItem.level);
}

// The wardrobe.

void StickmanShowcaseDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("stickmanContenTransform", stickmanContenTransform);
    f("stickmanCellPrefab", stickmanCellPrefab)("scrollRect", scrollRect);
    f("gridLayoutGroup", gridLayoutGroup);
}

void StickmanShowcaseDialog::Show() {
    Dialog::Show();
    BuildCells();
    if (dialogContainer) {
        Transform& t = dialogContainer->transform();
        t.SetLocalScale({0, 0, 1});
        // Real time: game time stands still under the wardrobe.
        popIn = Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack);
        popIn->SetUnscaledTime().SetLink(dialogContainer.Get());
    }
    PauseHolds::Hold(this);
    holding_ = true;
    if (dialogContext && dialogContext->TargetItem) ScrollTo(dialogContext->TargetItem);
    // After the cells: the subscriber's stickman shows as it stood before this unlock.
    if (PlatformUtils::IsWeeklySubscribeUnlocked())
        if (StickUpgradeManager* store = StickUpgradeManager::Instance())
            store->UnlockVIPStickman();
}

// Cells are added in the store's order with other item types skipped; RowOf must skip the same
// ones or its rows no longer fit the grid.
void StickmanShowcaseDialog::BuildCells() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store || !stickmanContenTransform) return;
    std::vector<StickUpgradeItem> items = store->GetStickmanLevelItems();
    // Integer division drops an unfinished level: if a level had 5 sublevels, a total of 14 would
    // give 2.
    int completed =
        store->GetTotalStickmanUpgradeLevel() / StickUpgradeManager::SUBLEVELS_IN_UPGRADE_LEVEL;
    for (size_t i = 0; i < items.size(); ++i) {
        const StickUpgradeItem& item = items[i];
        if (item.type != StickUpgradeType::Stickman) continue;
        GameObject* made =
            Templates::Instantiate(stickmanCellPrefab, &stickmanContenTransform->transform());
        auto* cell = made ? made->GetComponent<StickmanDressCell>() : nullptr;
        if (!cell) {
            Log::Warning("wardrobe: no stickman cell in " + stickmanCellPrefab);
            // Every cell comes from the same prefab, so the next item would fail too; stopping
            // leaves one warning.
            return;
        }
        // The index runs over the whole list, skipped types included: with 2 completed, entries 0
        // and 1 are open. A later item with a positive id can still be open through its own
        // unlock.
        bool locked = static_cast<int>(i) >= completed;
        if (locked && item.id > 0) locked = !StickUpgradeManager::IsStickmanUnlocked(item.id);
        cell->SetStickInfo(item, locked);
    }
}

int StickmanShowcaseDialog::RowOf(const std::optional<StickUpgradeItem>& item) {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store || !item) return 0;
    // Only stickmen have cells: dancers on the track must not push the row down.
    int cell = 0;
    for (const StickUpgradeItem& entry : store->GetStickmanLevelItems()) {
        if (entry.type != StickUpgradeType::Stickman) continue;
        // Two cells share a row: the fifth stickman is cell 4 and lies in row 2, as does the
        // sixth, 5 / 2.
        if (SameItem(entry, *item)) return cell / 2;
        ++cell;
    }
    return 0;
}

void StickmanShowcaseDialog::ScrollTo(const std::optional<StickUpgradeItem>& item) {
    if (!stickmanContenTransform) return;
    // One row is a cell's height plus the gap: 500 and 20 would put row 2 at y = 1040. Without a
    // grid the step is 0 and the content goes to y = 0.
    float step = gridLayoutGroup ? gridLayoutGroup->cellSize.y + gridLayoutGroup->spacing.y : 0;
    Vec2 at = stickmanContenTransform->anchoredPosition();
    stickmanContenTransform->SetAnchoredPosition({at.x, step * static_cast<float>(RowOf(item))});
}

void StickmanShowcaseDialog::Close() {
    if (popIn) popIn->Kill();
    if (holding_) PauseHolds::Release(this);
    // Cleared so that OnDestroy does not release the hold a second time.
    holding_ = false;
    Dialog::Close();
}

void StickmanShowcaseDialog::OnDestroy() {
    // Left by a scene change without Close: play must not stay stopped.
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
}

}  // namespace bm
