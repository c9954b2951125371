#pragma once
// The theme gift of a won level: the player picks the sky or the candy theme for a day and goes
// on to the next level. Modal while it is open.

#include <memory>

#include "data/cosmetic_types.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "rewards/modal_pause.h"

namespace bm {

class Button;
class RectTransform;
class Tween;

class SkinPreviewDialog : public Dialog {
public:
    static constexpr const char* kName = "SkinPreviewDialog";

    Weak<RectTransform> dialogContainer;
    Weak<Button> watchVideoBtn1;
    Weak<Button> watchVideoBtn2;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnTheme1Clicked() { OnSelectTheme(SceneSkinType::Sky); }
    void OnTheme2Clicked() { OnSelectTheme(SceneSkinType::Candy); }
    void OnCloseClicked() { Close(); }

private:
    void OnSelectTheme(SceneSkinType type);

    std::shared_ptr<Tween> tweener;
    ModalPause pause_;
    bool isSelectTheme1 = false;
};

}  // namespace bm
