#pragma once
// The loading panel ("LoadingPanel"): covers the screen while the game waits for an answer from
// outside (a purchase, a cloud transfer). It cannot be closed by the back key.

#include <functional>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;

class LoadingDialog : public Dialog {
public:
    Weak<RectTransform> spinner;  // turns while shown, on real time

    void Fields(FieldReader& f) override;
    void Update() override;
    bool Closable() const override { return false; }

    // Shows the panel unless one is shown already.
    static void StartLoading();
    // Closes the panel StartLoading showed, if any.
    static void EndLoading();
    // Another panel, not the one of StartLoading, that closes itself after dismissTime seconds
    // of game time and then calls dismissCallback.
    static void ShowDialog(float dismissTime, std::function<void()> dismissCallback);

    void StartAutoDismiss(float dismissTime, std::function<void()> dismissCallback);

    // The panel of StartLoading, or null.
    static LoadingDialog* loadingPanel() { return loadingPanel_.Get(); }

private:
    static inline Weak<LoadingDialog> loadingPanel_;
};

}  // namespace bm
