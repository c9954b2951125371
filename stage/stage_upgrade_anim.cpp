/*
 * Runs a one-shot tween on whiteCircle that grows it to TargetScale, calls atPeak and fades it
 * out; with no circle, atPeak runs at once so the caller's work still happens.
 */
#include "stage/stage_upgrade_anim.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "framework/effects/eased.h"

namespace bm {

void StageUpgradeAnim::Fields(FieldReader& f) {
    f("whiteCircle", whiteCircle);
}

// Twice the orthographic size is the visible height, and landscape multiplies it by the aspect.
// With size 9.6, 1080x1920 gives 19.2 and 1920x1080 about 34.1.
float StageUpgradeAnim::TargetScale() {
    Camera* camera = Camera::main();
    float s = camera ? camera->orthographicSize() : 9.6f;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return h > w ? 2 * s : 2 * s * w / h;
}

void StageUpgradeAnim::Play(std::function<void()> atPeak) {
    GameObject* circle = whiteCircle.Get();
    if (!circle) {
        if (atPeak) atPeak();
        return;
    }
    circle->SetActive(true);
    circle->transform().SetLocalScale({1, 1, 1});
    auto* sprite = circle->GetComponent<SpriteRenderer>();
    if (sprite) sprite->color.a = 1;
    auto flash = Sequence::Create();
    flash->Append(Eased(Tweens::Scale(circle->transform(), TargetScale(), 0.2f), Ease::Flash));
    if (sprite) flash->Append(Eased(Tweens::Fade(*sprite, 0, 0.35f), Ease::Flash));
    // 0.2 s is where the growth ends and the fade begins, so this time must change together with
    // the scale's duration.
    flash->InsertCallback(0.2f, [atPeak] {
        if (atPeak) atPeak();
    });
    Weak<GameObject> held = circle;
    flash->AppendCallback([held] {
        if (held) held->SetActive(false);
    });
    flash->SetUnscaledTime().SetLink(gameObject());
}

}  // namespace bm
