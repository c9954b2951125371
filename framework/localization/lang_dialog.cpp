/*
 * Carries a click through to the language switch: LangButton finds the LangDialog among its
 * parents, and the dialog has LanguageManager select the code before it closes itself.
 */
#include "framework/localization/lang_dialog.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/localization/language_manager.h"

namespace bm {

void LangDialog::Fields(FieldReader& f) {
    f("panelTransform", panelTransform);
}

void LangDialog::Show() {
    Dialog::Show();
    // The base class has already shown the dialog, so an unbound panel costs only the pop-in.
    if (!panelTransform) return;
    PopIn(panelTransform->transform());
}

void LangDialog::OnLangSelected(const std::string& lang) {
    LanguageManager::Instance().SelectLang(lang);
    Close();
}

void LangButton::Fields(FieldReader& f) {
    f("lang", lang);
}

void LangButton::OnClick() {
    if (auto* dialog = gameObject()->GetComponentInParent<LangDialog>())
        dialog->OnLangSelected(lang);
}

}  // namespace bm
