#pragma once
// Opens dialogs by name: the template "Dialogs/" + name placed in the current scene, shown
// plainly or with a context record of the class the dialog takes. The dialogs returned belong
// to the world; hold them through Weak<Dialog> beyond the current call.

#include <string>
#include <string_view>

#include "framework/dialogs/dialog.h"

namespace bm {

class DialogUtil {
public:
    // The copy's dialog, or null for an empty name, a missing template or a template whose
    // root carries no dialog.
    static Dialog* CreateDialog(std::string_view name);
    // A dialog that needs its context is refused here, with an error naming the call.
    static Dialog* ShowDialog(std::string_view name, const char* file = __builtin_FILE(),
                              int line = __builtin_LINE());
    // Whether the game ships a template for the dialog; entries that would open a dialog not
    // shipped yet stay hidden rather than dead.
    static bool IsAvailable(std::string_view name);

    // Shown only when the dialog takes exactly the context class M; otherwise the copy is
    // removed again and null returned.
    template <class M>
    static TypedDialog<M>* ShowDialogWithContext(std::string_view name, M context) {
        Dialog* dialog = CreateDialog(name);
        if (!dialog) return nullptr;
        auto* typed = dynamic_cast<TypedDialog<M>*>(dialog);
        if (!typed) {
            Refuse(dialog, name);
            return nullptr;
        }
        typed->ShowWithContext(std::move(context));
        return typed;
    }

    // The dialog class D by its name kName, checked at compile time: a class that needs its
    // context has no bare form, and the context must be exactly D's.
    template <class D>
    static D* Show() {
        static_assert(!NeedsContext<D>(), "this dialog reads its context: use Show<D>(context)");
        return dynamic_cast<D*>(ShowDialog(D::kName));
    }
    template <class D>
    static D* Show(typename D::Context context) {
        return dynamic_cast<D*>(ShowDialogWithContext(D::kName, std::move(context)));
    }

private:
    template <class D>
    static constexpr bool NeedsContext() {
        if constexpr (requires { D::kNeedsContext; })
            return D::kNeedsContext;
        else
            return false;
    }

    static void Refuse(Dialog* dialog, std::string_view name);
};

}  // namespace bm
