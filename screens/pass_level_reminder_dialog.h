#pragma once
// A notice over the level that stops play while shown; once the player has dismissed it, it
// leads on to the next level or back to the level list at the current level.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;
class Text;
class Tween;

class PassLevelReminderDialog : public Dialog {
public:
    static constexpr const char* kName = "PassLevelReminderDialog";

    Weak<RectTransform> dialogContainer;
    Weak<Text> clockText;  // keeps the template's text
    bool isGoNextLevel = false;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnCloseClicked() { Close(); }

private:
    std::shared_ptr<Tween> tweener;
    bool resumeGameOnDestroy = true;
};

}  // namespace bm
