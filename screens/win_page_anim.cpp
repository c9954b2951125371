/*
 * Stamps the reward panel onto the page in two steps: StartAnim makes it invisible, then Stamp,
 * run from a timer, enlarges it and lets it fall into place while it fades in.
 */
#include "screens/win_page_anim.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"

namespace bm {

void WinPageAnim::Fields(FieldReader& f) {
    f("watchVideoPanel", watchVideoPanel);
}

void WinPageAnim::StartAnim(int) {
    GameObject* panel = watchVideoPanel.Get();
    if (!panel) return;
    panel->transform().SetLocalScale({0, 0, 1});
    if (auto* group = panel->GetComponent<CanvasGroup>()) group->alpha = 0;
    Timer::Schedule(
        0, [this] { Stamp(); }, this);
}

void WinPageAnim::Stamp() {
    GameObject* panel = watchVideoPanel.Get();
    if (!panel) return;
    Transform& t = panel->transform();
    // The panel shrinks from 6 to 1 in 0.2 seconds, and the joined fade runs over the same time.
    t.SetLocalScale({6, 6, 1});
    stamp = Sequence::Create();
    auto scale = Tweens::Scale(t, Vec3{1, 1, 1}, 0.2f);
    scale->SetEase(Ease::InOutCirc);
    stamp->Join(scale);
    if (auto* group = panel->GetComponent<CanvasGroup>()) {
        group->alpha = 0;
        auto fade = Tweens::Fade(*group, 1, 0.2f);
        fade->SetEase(Ease::InOutCirc);
        stamp->Join(fade);
    }
    stamp->SetLink(gameObject());
    Timer::Schedule(
        0.06f, [] { SoundHelper::PlaySound("CardComeIn"); }, this);
    // The delay equals the length of the fall, so this sound comes as the panel reaches its final
    // size; the one before it plays during the fall.
    Timer::Schedule(
        0.2f, [] { SoundHelper::PlaySound("CardStamp"); }, this);
}

void WinPageAnim::OnDestroy() {
    if (stamp) stamp->Kill();
}

}  // namespace bm
