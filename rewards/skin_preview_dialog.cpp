/*
 * Runs the theme gift from its pop-in to the next level. Show begins the pause and wires the two
 * theme buttons; both end in OnSelectTheme, which applies the skin, closes the dialog and sends
 * the event for the next level.
 */
#include "rewards/skin_preview_dialog.h"

#include "data/scene_skin_manager.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "rewards/scene_skins.h"

namespace bm {

void SkinPreviewDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("watchVideoBtn1", watchVideoBtn1);
    f("watchVideoBtn2", watchVideoBtn2);
}

void SkinPreviewDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    pause_.Begin(this);
    if (watchVideoBtn1)
        watchVideoBtn1->onClick.AddListener(this, &SkinPreviewDialog::OnTheme1Clicked);
    if (watchVideoBtn2)
        watchVideoBtn2->onClick.AddListener(this, &SkinPreviewDialog::OnTheme2Clicked);
}

void SkinPreviewDialog::OnSelectTheme(SceneSkinType type) {
    isSelectTheme1 = type == SceneSkinType::Sky;
    PlatformUtils::ReportRealTimeEvent("skin", isSelectTheme1 ? "sky" : "candy", "");
    SceneSkinsFor(*this).SelectSkin(type, true);
    Reg::Get().isShowShopEntryInGamePage = true;
    // Closing first ends the pause before listeners of the next-level event run.
    Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_GO_NEXT_LEVEL);
}

void SkinPreviewDialog::Close() {
    if (tweener) tweener->Kill();
    pause_.End(this);
    Dialog::Close();
}

void SkinPreviewDialog::OnDestroy() {
    // Covers a dialog destroyed without Close; after a Close this is a second End for the same
    // dialog.
    pause_.End(this);
}

}  // namespace bm
