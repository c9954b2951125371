/*
 * Runs the shop where balls, ink colours and scene themes are bought with coins and put on. Show()
 * fills a scrolling grid with ball cells, blank cells and ink cells, places the titles over it and
 * pauses play. Cells report presses through callbacks: buying charges the coins, records the
 * ownership and then goes through the same selection step as an owned cell. The theme rows have
 * their own buttons and are redrawn from the skin manager's state after each change. The pause
 * begun in Show() is ended in Close() and again in OnDestroy().
 */
#include "rewards/ink_bottles_shop_dialog.h"

#include "data/ball_manager.h"
#include "data/game_record.h"
#include "data/ink_color_manager.h"
#include "data/scene_skin_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/sound/sound_helper.h"
#include "platform/platform_utils.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/scene_skins.h"
#include "rewards/shop_dialog.h"

namespace bm {
namespace {

void Shown(Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// A balance equal to the price is enough. The balance is a float, so the price is converted for
// the comparison.
bool CanPay(int price) {
    return GameRecord::CoinsVolume() >= static_cast<float>(price);
}

}  // namespace

void InkBottlesShopDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("scrollContent", scrollContent);
    f("shopItemPrefab", shopItemPrefab)("blankItemPrefab", blankItemPrefab);
    f("ballTitleRectTransform", ballTitleRectTransform);
    f("ThemeContainerRectTransform", ThemeContainerRectTransform);
    f("colorTitleRectTransform", colorTitleRectTransform);
    f("scrollRect", scrollRect)("gridLayoutGroup", gridLayoutGroup);
    f("classicThemeSelectButton", classicThemeSelectButton);
    f("classicThemeSelectedButton", classicThemeSelectedButton);
    f("skyThemeSelectButton", skyThemeSelectButton)("skyThemeCostButton", skyThemeCostButton);
    f("skyThemeSelectedButton", skyThemeSelectedButton);
    f("candyThemeSelectButton", candyThemeSelectButton);
    f("candyThemeCostButton", candyThemeCostButton);
    f("candyThemeSelectedButton", candyThemeSelectedButton);
}

void InkBottlesShopDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    // Has to run before UpdateTitlePos(), which uses the colour title's margin worked out while
    // the cells are added.
    LoadShopItems();
    // At once rather than a game-time moment later: under another paused dialog that moment
    // would never come.
    UpdateTitlePos();
    pause_.Begin(this);
    UpdateThemeInfo();
    SetThemeUI();
}

// Returns null when the template is missing or has no BottleShopItem, so callers must check. An
// unusable object is destroyed, or it would remain as a stray child of the list.
BottleShopItem* InkBottlesShopDialog::AddCell(const std::string& prefab) {
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    GameObject* cell = Templates::Instantiate(prefab, parent);
    BottleShopItem* item = cell ? cell->GetComponent<BottleShopItem>() : nullptr;
    if (!item) {
        Log::Error("InkBottlesShopDialog: no cell template " + prefab);
        if (cell) World::Get().Destroy(cell);
    }
    return item;
}

void InkBottlesShopDialog::LoadShopItems() {
    // The callbacks live in the cells, so they hold the dialog weakly and do nothing once it is
    // gone.
    Weak<InkBottlesShopDialog> self(this);
    auto add = [&](const BottleShopItem::Item& info) {
        BottleShopItem* cell = AddCell(shopItemPrefab);
        if (!cell) return;
        cell->OnBottleSelected = [self](BottleShopItem* c) {
            if (self) self->OnBottleSelected(c);
        };
        cell->OnVideoButtonClick = [self](BottleShopItem* c) {
            if (self) self->OnVideoButtonClick(c);
        };
        cell->SetBottleInfo(info);
        items.emplace_back(cell);
    };
    for (const BallInfo& ball : BallManager::Instance().GetBallInfos()) add(ball);
    // Pads the balls to an even count and leaves a whole empty row for the colour title, with two
    // cells to a row. Eight balls get 2 blanks and seven get 3, and both make 10 cells: four rows
    // with balls and one empty row.
    int blanks = items.size() % 2 == 0 ? 2 : 3;
    for (int i = 0; i < blanks; ++i)
        if (BottleShopItem* cell = AddCell(blankItemPrefab)) {
            // An empty item is what makes the cell blank. It still joins the list, because the
            // margin below counts it.
            cell->SetBottleInfo(PropItem{});
            items.emplace_back(cell);
        }
    // The number of full rows above the empty one, times the row height. With 10 cells that is 10
    // / 2 - 1 = 4 rows; at a cell height of 300 and a spacing of 20 the margin is 1280. It must be
    // computed before the ink cells are added, or their rows would be counted too.
    if (GridLayoutGroup* grid = gridLayoutGroup.Get())
        colorTitleTopMargin = (grid->cellSize.y + grid->spacing.y) *
                              static_cast<float>(static_cast<int>(items.size()) / 2 - 1);
    for (const InkBottleInfo& ink : InkColorManager::Instance().GetBottleInfos()) add(ink);
}

// Connects the select and cost buttons only. The "selected" buttons are just marks and get no
// handler.
void InkBottlesShopDialog::SetThemeUI() {
    auto wire = [this](const Weak<Button>& button, void (InkBottlesShopDialog::*handler)()) {
        if (button) button->onClick.AddListener(this, handler);
    };
    wire(classicThemeSelectButton, &InkBottlesShopDialog::OnThemeClassicSelect);
    wire(skyThemeSelectButton, &InkBottlesShopDialog::OnThemeSkySelect);
    wire(candyThemeSelectButton, &InkBottlesShopDialog::OnThemeCandySelect);
    wire(skyThemeCostButton, &InkBottlesShopDialog::OnBuySkyTheme);
    wire(candyThemeCostButton, &InkBottlesShopDialog::OnBuyCandyTheme);
}

void InkBottlesShopDialog::OnValueChanged(Vec2) {
    // The passed scroll value is not used; the position is read from the content itself, so Show()
    // can call the same function without a scroll event.
    UpdateTitlePos();
}

// Adds the content's vertical offset to each title so that the titles move along with the list. A
// theme container 200 high sits at -112 when the offset is 0 and at -62 when it is 50. The colour
// title is also pushed down by the margin that grows with the number of ball rows.
void InkBottlesShopDialog::UpdateTitlePos() {
    float y = scrollContent ? scrollContent->anchoredPosition().y : 0;
    if (RectTransform* theme = ThemeContainerRectTransform.Get())
        theme->SetAnchoredPosition({0, y - theme->size().y / 2 - 12});
    if (RectTransform* ball = ballTitleRectTransform.Get())
        ball->SetAnchoredPosition({0, y - ball->size().y / 2 - 800});
    if (RectTransform* color = colorTitleRectTransform.Get())
        color->SetAnchoredPosition({0, y - color->size().y - 380 - 880 - colorTitleTopMargin});
}

void InkBottlesShopDialog::OnBottleSelected(BottleShopItem* cell) {
    if (!cell || !cell->HasItem() || cell->IsBlankItem()) return;
    if (cell->IsInkBottle()) {
        InkColorType color = cell->GetColorType();
        InkColorManager::Instance().SelectColor(color);
        // Goes over all ink cells, not just the pressed one, so the previous choice loses its
        // mark. Ball cells are left alone: one ball and one colour are in use side by side.
        for (auto& item : items)
            if (item && item->IsInkBottle()) item->SetSelected(item->GetColorType() == color);
        PlatformUtils::ReportRealTimeEvent("ink_bottles_shop", "selected_color",
                                           BottleShopItem::GetBottleSpriteName(color));
    } else if (cell->IsBall()) {
        BallType ball = cell->GetBallType();
        BallManager::Instance().SelectBall(ball, false);
        for (auto& item : items)
            if (item && item->IsBall()) item->SetSelected(item->GetBallType() == ball);
        std::string sprite = BallManager::GetBallSprite(ball);
        // Reports only the part after the last slash, so "a/b" gives "b"; a name without a slash
        // is sent whole.
        size_t slash = sprite.rfind('/');
        PlatformUtils::ReportRealTimeEvent(
            "ink_bottles_shop", "selected_ball",
            slash == std::string::npos ? sprite : sprite.substr(slash + 1));
    }
}

// In spite of its name this buys the cell with coins; no video is involved. Too small a balance
// opens the coin shop and leaves the cell as it was, so the player has to press again after
// topping up.
void InkBottlesShopDialog::OnVideoButtonClick(BottleShopItem* cell) {
    if (!cell || !cell->HasItem() || cell->IsBlankItem()) return;
    clickedAdShopItem = cell;
    if (cell->isPaid()) return;  // a second press on a cell just bought
    if (!CanPay(cell->CostCoin())) {
        ShopDialog::ShowDialog(true);
        return;
    }
    // Reached only when the balance covers the price. The cell and the matching manager both learn
    // of the purchase before the item is selected, so a bought item is put on at once.
    GameRecord::CostCoins(static_cast<float>(cell->CostCoin()));
    cell->OnPaid();
    if (cell->IsInkBottle())
        InkColorManager::PaidForColor(cell->GetColorType());
    else if (cell->IsBall())
        BallManager::PaidForBall(cell->GetBallType());
    OnBottleSelected(cell);
}

SceneSkinManager* InkBottlesShopDialog::Skins() {
    return &SceneSkinsFor(*this);
}

SceneSkinType InkBottlesShopDialog::CurrentTheme() {
    return Skins()->CurrentSkinType();
}

// Redraws all three rows, because choosing one theme takes the mark off another.
void InkBottlesShopDialog::UpdateThemeInfo() {
    SceneSkinType current = CurrentTheme();
    UpdateClassicThemeInfo(current == SceneSkinType::Default);
    UpdateSkyThemeInfo(current == SceneSkinType::Sky);
    UpdateCandyThemeInfo(current == SceneSkinType::Candy);
}

// The classic theme has no price and no ownership check, so it switches between just two buttons.
void InkBottlesShopDialog::UpdateClassicThemeInfo(bool selected) {
    Shown(classicThemeSelectedButton.Get(), selected);
    Shown(classicThemeSelectButton.Get(), !selected);
}

void InkBottlesShopDialog::UpdateSkyThemeInfo(bool selected) {
    UpdateRow(SceneSkinType::Sky, selected, skyThemeSelectButton.Get(), skyThemeCostButton.Get(),
              skyThemeSelectedButton.Get());
}

void InkBottlesShopDialog::UpdateCandyThemeInfo(bool selected) {
    UpdateRow(SceneSkinType::Candy, selected, candyThemeSelectButton.Get(),
              candyThemeCostButton.Get(), candyThemeSelectedButton.Get());
}

// Exactly one of the three states applies: not owned shows the price, owned but not in use shows
// select, owned and in use shows the mark. A theme in use without being owned still shows its
// price.
void InkBottlesShopDialog::UpdateRow(SceneSkinType type, bool selected, Button* select,
                                     Button* cost, Button* selectedMark) {
    bool owned = SceneSkinManager::IsPaidForSkin(type);
    Shown(selectedMark, owned && selected);
    Shown(select, owned && !selected);
    Shown(cost, !owned);
}

void InkBottlesShopDialog::OnThemeClassicSelect() {
    // The skin is changed before the rows are redrawn, as UpdateThemeInfo() reads the current skin
    // back from the manager.
    Skins()->SelectSkin(SceneSkinType::Default, false);
    UpdateThemeInfo();
}

void InkBottlesShopDialog::OnThemeSkySelect() {
    Skins()->SelectSkin(SceneSkinType::Sky, false);
    UpdateThemeInfo();
}

void InkBottlesShopDialog::OnThemeCandySelect() {
    Skins()->SelectSkin(SceneSkinType::Candy, false);
    UpdateThemeInfo();
}

void InkBottlesShopDialog::OnBuyTheme(SceneSkinType type) {
    // A repeated press on a theme already bought must not charge again.
    if (SceneSkinManager::IsPaidForSkin(type)) return;
    if (!CanPay(kThemePrice)) {
        ShopDialog::ShowDialog(true);
        return;
    }
    GameRecord::CostCoins(static_cast<float>(kThemePrice));
    Skins()->SelectSkin(type, false);
    SceneSkinManager::PaidForSkin(type);
    // Waits for both the selection and the payment record. Redrawn before the record is made, the
    // row would still show the price.
    UpdateThemeInfo();
}

void InkBottlesShopDialog::Close() {
    if (tweener) tweener->Kill();
    // Ends the pause before the base class closes the dialog.
    pause_.End(this);
    Dialog::Close();
    SoundHelper::Button();
}

void InkBottlesShopDialog::OnDestroy() {
    if (ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveAllListeners();
    // The dialog can be destroyed without Close(), for example with its scene, and play would then
    // stay paused. After an ordinary close this is a second call for the same dialog.
    pause_.End(this);
}

}  // namespace bm
