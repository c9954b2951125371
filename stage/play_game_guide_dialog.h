#pragma once
// Shown when the coins do not cover a stage upgrade: sends the player into the current level to
// earn some.

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class GameObject;

class PlayGameGuideDialog : public Dialog {
public:
    Weak<GameObject> dialogContainer;

    void Fields(FieldReader& f) override;
    void Show() override;
    void OnPlayButtonClicked();
};

}  // namespace bm
