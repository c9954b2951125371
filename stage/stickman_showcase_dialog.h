#pragma once
// The stickman wardrobe: every stickman of the stage, locked ones as shades, the worn one
// marked; a tap puts another on stage. Game time stands still while it is open.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"
#include "stage/stick_upgrade_types.h"

namespace bm {

class Button;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Tween;
class UiImage;

struct StickmanShowcaseDialogContext : DialogContext {
    std::optional<StickUpgradeItem> TargetItem;

    StickmanShowcaseDialogContext() = default;
    StickmanShowcaseDialogContext(StickUpgradeItem item, std::string from)
        : DialogContext(std::move(from)), TargetItem(std::move(item)) {}
};

// One stickman of the wardrobe.
class StickmanDressCell : public Component {
public:
    static constexpr Vec2 kWornSize{444, 580};
    static constexpr Vec2 kUnwornSize{380, 510};

    Weak<Button> bgButton;
    Weak<UiImage> contentImage;
    Weak<UiImage> stickmanImage;
    Weak<GameObject> rareImage;
    std::string unlockedBg;
    std::string selectedBg;
    StickUpgradeItem stickUpgradeItem;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void SetStickInfo(const StickUpgradeItem& item, bool locked);
    void OnClicked();
    bool isWorn() const { return worn_; }

private:
    void MarkWorn(int level);
    bool worn_ = false;
    bool listening_ = false;
};

class StickmanShowcaseDialog : public TypedDialog<StickmanShowcaseDialogContext> {
public:
    static constexpr const char* kName = "StickmanShowcaseDialog";

    Weak<GameObject> dialogContainer;
    Weak<RectTransform> stickmanContenTransform;
    std::string stickmanCellPrefab;
    Weak<ScrollRect> scrollRect;
    Weak<GridLayoutGroup> gridLayoutGroup;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    // The row of the wardrobe that holds the item; 0 when it is not there.
    static int RowOf(const std::optional<StickUpgradeItem>& item);

private:
    void BuildCells();
    void ScrollTo(const std::optional<StickUpgradeItem>& item);

    std::shared_ptr<Tween> popIn;
    bool holding_ = false;
};

}  // namespace bm
