#pragma once
// 200 coins for pressing OK on the notification guide; and the empty shell of the chest
// opening, whose template shows what it has.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

class RectTransform;
class Tween;

class NotificationGuideGiftDialog : public Dialog {
public:
    static constexpr const char* kName = "NotificationGuideGiftDialog";
    static constexpr int kCoins = 200;

    Weak<RectTransform> dialogContainer;
    Weak<RectTransform> coinImageTransform;

    void Fields(FieldReader& f) override;
    void Show() override;
    void OnOKButtonClicked();

private:
    std::shared_ptr<Tween> tweener;
    bool paid_ = false;
};

struct OpeningChestDialogContext : DialogContext {
    explicit OpeningChestDialogContext(std::string from) : DialogContext(std::move(from)) {}
};

class OpeningChestDialog : public TypedDialog<OpeningChestDialogContext> {};

}  // namespace bm
