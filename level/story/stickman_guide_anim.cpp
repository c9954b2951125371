/*
 * Plays the hint as one Sequence built in Start and destroys the object at its end. StopAnim cuts
 * it short when OnStickGuideStop fires. Both ways lead to OnDestroy, which kills a sequence still
 * held and unregisters the listener.
 */
#include "level/story/stickman_guide_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/reg.h"

namespace bm {
namespace {

constexpr float kWait = 0.5f;
constexpr float kFade = 0.8f;
constexpr float kShown = 10;

}  // namespace

void StickmanGuideAnim::Fields(FieldReader& f) {
    f("guideText", guideText)("guideImage", guideImage);
}

void StickmanGuideAnim::Start() {
    Text* text = guideText.Get();
    UiImage* image = guideImage.Get();
    // Hidden by hand, since the fade in begins only after 0.5 s.
    if (text) text->color.a = 0;
    if (image) image->color.a = 0;
    sequence = Sequence::Create();
    sequence->AppendInterval(kWait);
    // 0.5 + 0.8 + 10 = 11.3 s; the object goes at 12.1 s, once the fade out is over.
    float fadeOutAt = kWait + kFade + kShown;
    if (text) {
        sequence->Insert(kWait, Tweens::Fade(*text, 1, kFade));
        sequence->Insert(fadeOutAt, Tweens::Fade(*text, 0, kFade));
    }
    if (image) {
        sequence->Insert(kWait, Tweens::Fade(*image, 1, kFade));
        sequence->Insert(fadeOutAt, Tweens::Fade(*image, 0, kFade));
    }
    sequence->InsertCallback(fadeOutAt + kFade, [this] { World::Get().Destroy(gameObject()); });
    sequence->SetLink(gameObject());
    Reg::Get().OnStickGuideStop.AddListener(this, &StickmanGuideAnim::StopAnim);
    isRegisterCallback = true;
}

void StickmanGuideAnim::StopAnim() {
    // An empty pointer means the hint was stopped before, so a repeated event doesn't destroy it
    // twice.
    if (!sequence) return;
    sequence->Kill();
    sequence.reset();
    World::Get().Destroy(gameObject());
}

void StickmanGuideAnim::OnDestroy() {
    if (sequence) sequence->Kill();
    if (isRegisterCallback && Reg::exists())
        Reg::Get().OnStickGuideStop.RemoveListener(this, &StickmanGuideAnim::StopAnim);
    isRegisterCallback = false;
}

}  // namespace bm
