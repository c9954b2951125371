/*
 * Declares a modal shop dialog that lists item cells in a scroll view and lets three themes be
 * chosen, two of them for coins. Buying either theme goes through one method that takes the theme
 * type, while the classic theme has neither a cost button nor a buy handler. Widgets and cells are
 * referenced weakly, so the dialog does not own them, and a pause helper carries the modal hold
 * between its Begin and End.
 */
#pragma once
// The cosmetics shop: balls, ink colours and scene themes bought with coins and chosen. Modal:
// play stands still while it is open.

#include <memory>
#include <string>
#include <vector>

#include "data/cosmetic_types.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "rewards/modal_pause.h"

namespace bm {

class BottleShopItem;
class Button;
class GridLayoutGroup;
class RectTransform;
class SceneSkinManager;
class ScrollRect;
class Tween;

class InkBottlesShopDialog : public Dialog {
public:
    static constexpr const char* kName = "InkBottlesShopDialog";
    static constexpr int kThemePrice = 2000;

    Weak<RectTransform> dialogContainer;
    Weak<RectTransform> scrollContent;
    std::string shopItemPrefab;
    std::string blankItemPrefab;
    Weak<RectTransform> ballTitleRectTransform;
    Weak<RectTransform> ThemeContainerRectTransform;
    Weak<RectTransform> colorTitleRectTransform;
    Weak<ScrollRect> scrollRect;
    Weak<GridLayoutGroup> gridLayoutGroup;
    Weak<Button> classicThemeSelectButton;
    Weak<Button> classicThemeSelectedButton;
    Weak<Button> skyThemeSelectButton;
    Weak<Button> skyThemeCostButton;
    Weak<Button> skyThemeSelectedButton;
    Weak<Button> candyThemeSelectButton;
    Weak<Button> candyThemeCostButton;
    Weak<Button> candyThemeSelectedButton;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }
    void OnValueChanged(Vec2 position);
    void OnThemeClassicSelect();
    void OnThemeSkySelect();
    void OnThemeCandySelect();
    // Sky and candy differ only in the type passed on, so a change to how a theme is bought
    // belongs in OnBuyTheme and reaches both.
    void OnBuySkyTheme() { OnBuyTheme(SceneSkinType::Sky); }
    void OnBuyCandyTheme() { OnBuyTheme(SceneSkinType::Candy); }

    void OnBottleSelected(BottleShopItem* cell);
    void OnVideoButtonClick(BottleShopItem* cell);
    void OnBuyTheme(SceneSkinType type);

    void UpdateThemeInfo();
    void UpdateTitlePos();

    // Hands out the live list, not a copy; test each weak entry before using it.
    const std::vector<Weak<BottleShopItem>>& Items() const { return items; }
    float ColorTitleTopMargin() const { return colorTitleTopMargin; }

private:
    void LoadShopItems();
    void SetThemeUI();
    BottleShopItem* AddCell(const std::string& prefab);
    void UpdateClassicThemeInfo(bool selected);
    void UpdateSkyThemeInfo(bool selected);
    void UpdateCandyThemeInfo(bool selected);
    void UpdateRow(SceneSkinType type, bool selected, Button* select, Button* cost,
                   Button* selectedMark);
    SceneSkinManager* Skins();
    SceneSkinType CurrentTheme();

    std::vector<Weak<BottleShopItem>> items;
    Weak<BottleShopItem> clickedAdShopItem;
    float colorTitleTopMargin = 0;
    std::shared_ptr<Tween> tweener;
    // Begin and End both need this dialog as owner, because End leaves the owner out when it looks
    // for other open dialogs.
    ModalPause pause_;
};

}  // namespace bm
