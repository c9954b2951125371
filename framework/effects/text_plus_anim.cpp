/*
 * Start launches two independent tweens on the text, a 1.6 s rise to local y 300 and a 1 s fade
 * delayed by 0.6 s, both linked to its object.
 */
#include "framework/effects/text_plus_anim.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace bm {

void TextPlusAnim::Fields(FieldReader& f) {
    f("number", number);
}

void TextPlusAnim::Start() {
    if (!number) return;
    GameObject* text = number->gameObject();
    Tweens::LocalMoveY(number->transform(), 300, 1.6f)->SetUnscaledTime().SetLink(text);
    Tweens::Fade(*number, 0, 1)->SetDelay(0.6f).SetLink(text);
}

}  // namespace bm
