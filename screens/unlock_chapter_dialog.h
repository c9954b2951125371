#pragma once
// The notice that a chapter needs more stars before the next one opens, offering where the
// caller asks to open the next chapter for coins. Play goes on behind it.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "screens/unlock_chapter_dialog_context.h"

namespace bm {

class Button;
class RectTransform;
class Text;
class Tween;

class UnlockChapterDialog : public TypedDialog<UnlockChapterDialogContext> {
public:
    static constexpr const char* kName = "UnlockChapterDialog";

    Weak<RectTransform> dialogContainer;
    Weak<Button> okButton;
    Weak<Button> coinButton;
    Weak<Text> missingStarText;
    Weak<Text> coinText;
    Weak<Text> messageText;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;

    void OnOKButtonClick() { Close(); }
    void OnCloseClicked() { Close(); }
    void OnCoinButtonClick();

    int CostCoin() const { return costCoin; }

private:
    std::shared_ptr<Tween> tweener;
    int costCoin = 0;
    bool coinsOffered = false;
};

}  // namespace bm
