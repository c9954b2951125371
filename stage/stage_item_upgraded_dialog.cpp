/*
 * Presents one card built from the caller's context and stops game time while it is up. Show
 * starts the pop-in, fills the widgets and takes a pause hold; the button or any other close ends
 * in Close, which gives the hold back. Three flags tie these together: holding_ pairs the hold
 * with its release, while buttonPressed_ and closed_ decide whether the caller hears that the card
 * was left without the button.
 */
#include "stage/stage_item_upgraded_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/eased.h"
#include "framework/localization/localized_text.h"

namespace bm {

void StageItemUpgradedDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("center", center)("image", image);
    f("titleText", titleText)("descText", descText)("buttonText", buttonText);
}

void StageItemUpgradedDialog::Show() {
    Dialog::Show();
    if (dialogContainer) {
        Transform& t = dialogContainer->transform();
        t.SetLocalScale({0, 0, 1});
        // Real time: game time is about to stand still.
        popIn = Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack);
        popIn->SetUnscaledTime();
    }
    Fill();
    PauseHolds::Hold(this);
    holding_ = true;
}

void StageItemUpgradedDialog::Fill() {
    if (!dialogContext) return;
    const StageItemUpgradedDialogContext& c = *dialogContext;
    if (image) {
        if (!c.imageSprite.empty()) {
            image->sprite = c.imageSprite;
            image->SetNativeSize();
            // Scale multiplies the size SetNativeSize has just set, so that call must come first:
            // a 200 by 100 sprite with Scale 0.5 ends at 100 by 50.
            if (c.Scale != 1)
                if (auto* rect = image->gameObject()->GetComponent<RectTransform>())
                    rect->SetSizeDelta(rect->sizeDelta() * c.Scale);
            image->gameObject()->SetActive(true);
        } else {
            image->gameObject()->SetActive(false);
        }
    }
    if (!c.imagePrefab.empty()) PlaceObject(c.imagePrefab);
    SetText(titleText, c.title);
    SetText(descText, c.name);
    SetText(buttonText, c.buttonName);
}

// An absent text keeps what the template shows, while a present but empty one blanks the widget.
void StageItemUpgradedDialog::SetText(const Weak<Text>& widget,
                                      const std::optional<std::string>& text) {
    if (!widget || !text) return;
    widget->text = *text;
    // The caller's text is already in the player's language; the template's key must not
    // put its own back when the widget starts.
    if (auto* localized = widget->gameObject()->GetComponent<LocalizedText>())
        localized->SetKey("");
}

void StageItemUpgradedDialog::PlaceObject(const std::string& prefab) {
    // Without a center the object hangs directly under the dialog.
    GameObject* made = Templates::Instantiate(prefab, center ? &center->transform() : &transform());
    if (!made) {
        Log::Warning("new-item card: no stage object " + prefab);
        return;
    }
    Transform& t = made->transform();
    // Multiplies the template's own scale instead of replacing it, so 1 becomes 100 and uneven
    // proportions survive.
    t.SetLocalScale(t.localScale() * 100.0f);
    // The stage object draws with sprites; they go just above the card's canvas.
    int order = 0;
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) order = canvas->sortingOrder;
    if (auto* own = made->GetComponent<SpriteRenderer>()) own->sortingOrder = order;
    // Only direct children that have a renderer use up a number. With the canvas at 10 the root
    // gets 10 and three such children get 10, 11 and 12.
    for (Transform* child : t.children())
        if (auto* renderer = child->gameObject()->GetComponent<SpriteRenderer>())
            renderer->sortingOrder = order++;
}

void StageItemUpgradedDialog::OnButtonClicked() {
    // Set before the callback, so a callback that itself closes the card does not also trigger
    // onClosedWithoutButton.
    buttonPressed_ = true;
    if (dialogContext && dialogContext->onButtonClick) dialogContext->onButtonClick();
    Close();
}

void StageItemUpgradedDialog::Close() {
    if (!buttonPressed_ && !closed_ && dialogContext && dialogContext->onClosedWithoutButton)
        dialogContext->onClosedWithoutButton();
    closed_ = true;
    // The card may close within the half second of the pop-in.
    if (popIn) popIn->Kill();
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
    Dialog::Close();
}

void StageItemUpgradedDialog::OnDestroy() {
    // Left by a scene change without Close: play must not stay stopped.
    if (holding_) PauseHolds::Release(this);
    holding_ = false;
}

}  // namespace bm
