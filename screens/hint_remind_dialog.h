#pragma once
// The confirmation before a hint is bought for 200 coins, with a box that stops the reminder.
// Play stays stopped while it is open. Opened only by name.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class GameObject;
class RectTransform;
class Tween;

class HintRemindDialog : public Dialog {
public:
    static constexpr float kCost = 200;

    Weak<RectTransform> dialogContainer;
    // The tick in the box, shown while the reminder is to stop.
    Weak<GameObject> noRemindYesImage;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }
    // Pays and applies the hint; with too few coins, opens the coin shop and stays.
    void OnCostButtonClick();
    void OnNoRemindClicked();

    bool NoRemindAgain() const { return noRemindAgain; }

private:
    bool noRemindAgain = true;
    bool resumeGameOnDestroy = true;
    std::shared_ptr<Tween> tweener;
};

}  // namespace bm
