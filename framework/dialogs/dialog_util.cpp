/*
 * Turns a dialog's name into a copy of its template and shows it. The ways of opening start from
 * CreateDialog, and a copy that gets rejected is logged and destroyed at once, so none stays
 * behind in the world.
 */
#include "framework/dialogs/dialog_util.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"

namespace bm {

Dialog* DialogUtil::CreateDialog(std::string_view name) {
    if (name.empty()) return nullptr;
    GameObject* copy = Templates::Instantiate("Dialogs/" + std::string(name));
    if (!copy) return nullptr;
    Dialog* dialog = copy->GetComponent<Dialog>();
    if (!dialog) {
        Log::Error("dialog template Dialogs/" + std::string(name) + " carries no dialog");
        // The pointer returned below is null on this path, so the caller gets no handle to the
        // removed copy.
        World::Get().DestroyImmediate(copy);
    }
    return dialog;
}

Dialog* DialogUtil::ShowDialog(std::string_view name, const char* file, int line) {
    Dialog* dialog = CreateDialog(name);
    if (!dialog) return nullptr;
    // Checked before Show, so a refused dialog is not pushed on the stack.
    if (dialog->NeedsContext()) {
        Log::Error("dialog " + std::string(name) + " opened without its context at " + file + ":" +
                   std::to_string(line) + "; not shown");
        World::Get().DestroyImmediate(dialog->gameObject());
        return nullptr;
    }
    dialog->Show();
    return dialog;
}

// Looks only for the template's file; CreateDialog can still return null when its root carries no
// dialog.
bool DialogUtil::IsAvailable(std::string_view name) {
    return !name.empty() && Resources::Exists("Dialogs/" + std::string(name), {".json"});
}

void DialogUtil::Refuse(Dialog* dialog, std::string_view name) {
    // Logged first, because the message takes the type name from the dialog about to be destroyed.
    Log::Warning("dialog " + std::string(name) + " (" + dialog->TypeName() +
                 ") does not take the context it was given; not shown");
    World::Get().DestroyImmediate(dialog->gameObject());
}

}  // namespace bm
