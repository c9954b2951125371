/*
 * Makes a note from a template, fills in its text and sets off two separate tweens when it starts.
 * The fade only changes how it looks; the end of the rise is what destroys the object.
 */
#include "framework/effects/fade_up_away.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bm {

void FadeUpAway::Fields(FieldReader& f) {
    f("infoText", infoText);
}

void FadeUpAway::SetText(const std::string& text) {
    // The lookup runs only while no text is set; if the object has none either, the call does
    // nothing.
    if (!infoText) infoText = gameObject()->GetComponent<Text>();
    if (infoText) infoText->text = text;
}

FadeUpAway* FadeUpAway::ShowText(Transform* parent, const std::string& text) {
    GameObject* note = Templates::Instantiate(kTemplate, parent);
    FadeUpAway* anim = note ? note->GetComponent<FadeUpAway>() : nullptr;
    if (!anim) {
        Log::Error(std::string("floating note: no template ") + kTemplate + " with a FadeUpAway");
        // An object without the component would never start its rise and so never remove itself.
        if (note) World::Get().Destroy(note);
        return nullptr;
    }
    anim->SetText(text);
    return anim;
}

void FadeUpAway::Start() {
    GameObject* self = gameObject();
    CanvasGroup* group = self->GetComponent<CanvasGroup>();
    if (!group) group = self->AddComponent<CanvasGroup>();
    // The fade follows game time: under a paused dialog the note rises and goes unfaded.
    Tweens::Fade(*group, 0, 1.0f)->SetDelay(0.2f).SetLink(self);
    auto* rect = self->GetComponent<RectTransform>();
    if (!rect) return;
    // The callback runs later, so it holds a weak handle and checks it before destroying.
    Weak<GameObject> kept(self);
    Tweens::AnchorPosY(*rect, rect->anchoredPosition().y + 100, 1.2f)
        ->SetUnscaledTime()
        .SetLink(self)
        .OnComplete([kept] {
            if (kept) World::Get().Destroy(kept.Get());
        });
}

}  // namespace bm
