#pragma once
// The language dialog of the settings page: one button per language; choosing one switches the
// game's language and closes the dialog.

#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;

class LangDialog : public Dialog {
public:
    Weak<RectTransform> panelTransform;  // scales in when shown

    void Fields(FieldReader& f) override;
    void Show() override;
    void OnLangSelected(const std::string& lang);
};

// One language button of the dialog: hands its code to the dialog above it when clicked.
class LangButton : public Component {
public:
    std::string lang;

    void Fields(FieldReader& f) override;
    void OnClick();
};

}  // namespace bm
