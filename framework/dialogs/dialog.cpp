/*
 * Keeps shown dialogs on one shared stack of weak entries, the last shown on top. Show pushes an
 * entry; Close and the back key's step pop it before the object is destroyed, so the stack owns no
 * dialog and only decides which one answers next.
 */
#include "framework/dialogs/dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/sound/sound_helper.h"

namespace bm {

std::vector<Weak<Dialog>>& Dialog::Stack() {
    static std::vector<Weak<Dialog>> dialogs;
    return dialogs;
}

void Dialog::PlayShowSound() {
    SoundHelper::DialogAppear();
}

void Dialog::Show() {
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->SetWorldCamera(Camera::main());
        canvas->sortingLayerName = "UI";
    }
    PlayShowSound();
    Stack().emplace_back(this);
}

void Dialog::Close() {
    auto& stack = Stack();
    // Without this check the loop below would empty the whole stack for a dialog that is not on
    // it, as when TryCloseDialog has already popped it.
    bool onStack = false;
    for (auto& entry : stack)
        if (entry.Get() == this) onStack = true;
    while (onStack && !stack.empty()) {
        Dialog* top = stack.back().Get();
        stack.pop_back();
        if (top == this) break;
    }
    World::Get().Destroy(gameObject());
}

bool Dialog::TryCloseDialog() {
    auto& stack = Stack();
    while (!stack.empty() && !stack.back()) stack.pop_back();
    if (stack.empty()) return false;
    Dialog* top = stack.back().Get();
    if (top->Closable()) {
        // Popped before Close, so the entry is gone even if an override puts off the destruction.
        stack.pop_back();
        top->Close();
    }
    return true;
}

bool Dialog::HasDialogShowing() {
    return !Stack().empty();
}

void Dialog::ClearAllDialogs() {
    Stack().clear();
}

std::vector<Dialog*> Dialog::StackEntries() {
    std::vector<Dialog*> out;
    for (auto& entry : Stack()) out.push_back(entry.Get());
    return out;
}

}  // namespace bm
