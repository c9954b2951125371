/*
 * Runs the motion in stages: a delayed pop-in, whose completion starts an endless idle loop, and a
 * separate win sequence that callers trigger. The idle loop moves this object, while the win works
 * on its named children, so both can run together.
 */
#include "framework/effects/star_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "framework/effects/eased.h"
#include "framework/timer.h"

namespace bm {
namespace {

constexpr float kIntroDelay = 0.3f;
constexpr float kIntroLength = 0.5f;
// Also the moment the lights begin to flare, so they start just as the star has shrunk.
constexpr float kStarShrink = 0.2f;
constexpr float kLightFlare = 0.25f;
constexpr float kSparksAt = 0.02f;
constexpr float kSparksLength = 1.8f;

}  // namespace

void StarAnimations::Fields(FieldReader& f) {
    f("animDuration", animDuration)("animMoveDistance", animMoveDistance)("animScale", animScale);
}

void StarAnimations::Start() {
    Transform& t = transform();
    // Local, so a goal that moves carries its star along.
    initPosition = t.localPosition();
    endPosition = initPosition;
    // The default distance is negative, so subtracting it raises the end point: y 2 becomes 2.16.
    endPosition.y -= animMoveDistance;
    t.SetLocalScale({0.1f, 0.1f, t.localScale().z});
    GameObject* self = gameObject();
    Timer::Schedule(
        kIntroDelay,
        [this, self] {
            // The idle loop waits for this tween to complete, because both of them drive the same
            // scale.
            Tweens::Scale(transform(), 1, kIntroLength)
                ->SetEase(Ease::OutBounce)
                .SetLink(self)
                .OnComplete([this] { StartIdle(); });
        },
        this);
}

void StarAnimations::StartIdle() {
    Transform& t = transform();
    tweenSequence = Sequence::Create();
    // Each Join runs alongside the Append before it, so size and position change together; two 1.2
    // s halves make a 2.4 s cycle.
    tweenSequence->Append(Tweens::Scale(t, animScale, animDuration))
        .Join(Tweens::LocalMove(t, endPosition, animDuration))
        .Append(Tweens::Scale(t, 1, animDuration))
        .Join(Tweens::LocalMove(t, initPosition, animDuration));
    tweenSequence->SetLoops(-1).SetUnscaledTime().SetLink(gameObject());
}

void StarAnimations::OnDestroy() {
    if (tweenSequence) tweenSequence->Kill();
}

void StarAnimations::WinAnim() {
    // Returns null after logging, and every use below checks for that.
    auto child = [this](const char* name) -> GameObject* {
        Transform* found = transform().Find(name);
        if (!found)
            Log::Warning("goal star " + gameObject()->name() + " has no child " + name +
                         "; its win plays without it");
        return found ? found->gameObject() : nullptr;
    };
    GameObject* star = child("Star");
    GameObject* circle = child("LightCircle");
    GameObject* center = child("LightCenter");
    GameObject* sparks = child("WinEffect");

    auto win = Sequence::Create();
    if (star) win->Insert(0, Eased(Tweens::Scale(star->transform(), 0, kStarShrink), Ease::Flash));
    if (circle) {
        win->Insert(kStarShrink,
                    Eased(Tweens::Scale(circle->transform(), 1.8f, kLightFlare), Ease::OutExpo));
        if (auto* sprite = circle->GetComponent<SpriteRenderer>())
            win->Insert(kStarShrink,
                        Eased(Tweens::Fade(*sprite, 0.2f, kLightFlare), Ease::OutExpo));
    }
    if (center)
        win->Insert(kStarShrink,
                    Eased(Tweens::Scale(center->transform(), 1.5f, kLightFlare), Ease::OutExpo));
    // Null if the child is missing or carries no particle system; either way the win goes on
    // without sparks.
    ParticleSystem* burst = sparks ? sparks->GetComponent<ParticleSystem>() : nullptr;
    if (burst) {
        // Both callbacks run later, so each checks a weak handle before touching the particles.
        Weak<ParticleSystem> kept(burst);
        win->InsertCallback(kSparksAt, [this, kept] {
            if (!kept) return;
            // The child may be inactive, so it is switched on before playing.
            kept->gameObject()->SetActive(true);
            kept->Play();
            // Counted from the moment the sparks start, so they stop at 0.02 + 1.8 = 1.82 s into
            // the win.
            Timer::Schedule(
                kSparksLength,
                [kept] {
                    if (kept) kept->Stop();
                },
                this);
        });
    }
    // The sparks are left out of this list because they outlast the hiding.
    Weak<GameObject> shown[] = {Weak<GameObject>(star), Weak<GameObject>(circle),
                                Weak<GameObject>(center)};
    // Falls as the flares end: 0.2 + 0.25 = 0.45 s. A handle that is empty by then is skipped.
    win->InsertCallback(kWinLength, [shown] {
        for (const Weak<GameObject>& o : shown)
            if (o) o->SetActive(false);
    });
    win->SetLink(gameObject());
}

}  // namespace bm
