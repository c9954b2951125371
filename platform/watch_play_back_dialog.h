#pragma once
// The paid-watch offer shown before another player's video or the community view when the level
// gives no free access: 200 coins to go on, or the coin shop when the balance is short. Modal.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"
#include "platform/community_data_helper.h"

namespace bm {

class RectTransform;
class Tween;

struct WatchPlayBackDialogContext : DialogContext {
    WatchCommunityEventType Type = WatchCommunityEventType::PlayVideo;

    WatchPlayBackDialogContext(WatchCommunityEventType type, std::string from)
        : DialogContext(std::move(from)), Type(type) {}
};

class WatchPlayBackDialog : public TypedDialog<WatchPlayBackDialogContext> {
public:
    static constexpr const char* kName = "WatchPlayBackDialog";
    static constexpr float kCost = 200;

    Weak<RectTransform> dialogContainer;
    static inline bool isClosed = true;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCostButtonClick();
    void OnCloseClicked() { Close(); }

    // Opens the coin shop for a short balance. The rewards install it at start-up.
    static void SetShopOpener(std::function<void()> openShop);

private:
    std::shared_ptr<Tween> tweener;
    bool resumeGameOnDestroy = true;
};

}  // namespace bm
