#pragma once
// Base of every popup: a template from "Dialogs/" whose root carries the dialog with its canvas.
// Shown dialogs sit on one process-wide stack so that the back key reaches the top one; entries
// of dialogs destroyed without closing (a scene change) stay as empty entries until skipped.

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Dialog : public Component {
public:
    virtual void PlayShowSound();
    // Binds the canvas to the main camera on the "UI" layer, plays the sound, pushes the dialog.
    virtual void Show();
    // Takes the dialog and everything above it off the stack (those stay on screen, out of the
    // back key's reach), then destroys its object.
    virtual void Close();
    virtual bool Closable() const { return true; }
    // True for a dialog whose whole content comes from its context (its coins, its prize): shown
    // without one it would pay nothing, so the dialog framework refuses to open it bare.
    virtual bool NeedsContext() const { return false; }

    // The back key's step: closes a closable top dialog; true whenever a live dialog is on top,
    // so a non-closable one swallows the key.
    static bool TryCloseDialog();
    // True while the stack holds any entry, empty ones included.
    static bool HasDialogShowing();
    // Forgets every entry; closes and destroys nothing.
    static void ClearAllDialogs();
    // Entries bottom first; empty ones read null.
    static std::vector<Dialog*> StackEntries();

private:
    static std::vector<Weak<Dialog>>& Stack();
};

// A dialog that takes a context record of exactly the class T from its caller. One that cannot do
// without it also says `static constexpr bool kNeedsContext = true;` and overrides NeedsContext.
template <class T>
class TypedDialog : public Dialog {
public:
    using Context = T;

    // Set before Show; absent when the dialog was shown without one.
    std::optional<T> dialogContext;

    void ShowWithContext(T context) {
        SetContext(std::move(context));
        Show();
    }
    void SetContext(T context) { dialogContext = std::move(context); }
};

}  // namespace bm
