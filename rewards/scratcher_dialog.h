#pragma once
// The scratch cards: the lucky card, free to scratch, and the dream card behind a video (or
// free when the caller says so), each paying the prize drawn for it once scratched clear.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "rewards/scratcher_dialog_context.h"

namespace bm {

class RectTransform;
class ScratcherCardItem;
class Tween;

class ScratcherDialog : public TypedDialog<ScratcherDialogContext> {
public:
    static constexpr const char* kName = "ScratcherCardDialog";

    Weak<RectTransform> dialogContainer;
    Weak<ScratcherCardItem> luckyCardItem;
    Weak<ScratcherCardItem> dreamCardItem;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Start() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }
    void OnCloseEvent(const AppEvent<>& e);

private:
    std::shared_ptr<Tween> tweener;
    bool listening = false;
};

}  // namespace bm
