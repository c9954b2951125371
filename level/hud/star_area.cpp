/*
 * Shows a number of stars by setting the alpha of three images, either at once or through a
 * sequence on unscaled time. For the animated case SetStarCount clears the row and calls Enter for
 * each star earned, which adds a fade and a callback at that star's delay. The callback starts the
 * confetti and then schedules two timers, one to remove the star's canvas and one for the caller.
 */
#include "level/hud/star_area.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "framework/timer.h"

namespace bm {
namespace {

constexpr float kEntryDelays[3] = {0.25f, 0.6f, 0.95f};
constexpr float kFadeIn = 0.05f;
constexpr float kCanvasRemoval = 0.15f;
constexpr float kCallbackDelay = 0.2f;

void SetAlpha(UiImage* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

void StarArea::Fields(FieldReader& f) {
    f("star1", star1)("star2", star2)("star3", star3);
    f("starFireworks1", starFireworks1)("starFireworks2", starFireworks2)("starFireworks3",
                                                                          starFireworks3);
}

void StarArea::OnDestroy() {
    if (sequence) sequence->Kill();
}

void StarArea::SetStarCount(int stars, std::function<void()> callback, bool animate) {
    UiImage* images[3] = {star1.Get(), star2.Get(), star3.Get()};
    ParticleSystem* confetti[3] = {starFireworks1.Get(), starFireworks2.Get(),
                                   starFireworks3.Get()};
    // An earlier entry must stop first, or its fades would write over the alphas set below.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!animate) {
        for (int i = 0; i < 3; ++i) SetAlpha(images[i], stars >= i + 1 ? 1 : 0);
        return;
    }
    for (UiImage* image : images) SetAlpha(image, 0);
    sequence = Sequence::Create();
    sequence->SetUnscaledTime().SetLink(gameObject());
    // The double bound caps a count above 3 at three stars and lets none enter for 0 or less.
    for (int i = 0; i < 3 && i < stars; ++i)
        Enter(images[i], confetti[i], kEntryDelays[i], callback);
}

void StarArea::Enter(UiImage* star, ParticleSystem* confetti, float delay,
                     const std::function<void()>& callback) {
    if (star) sequence->Insert(delay, Tweens::Fade(*star, 1, kFadeIn));
    Weak<UiImage> image = star;
    Weak<ParticleSystem> fireworks = confetti;
    // The lambda copies the caller's function, since it runs long after SetStarCount has returned.
    // The images are held weakly for the same reason.
    sequence->InsertCallback(delay, [this, image, fireworks, callback] {
        if (ParticleSystem* p = fireworks.Get()) {
            p->gameObject()->SetActive(true);
            p->Play();
        }
        Timer::Schedule(
            kCanvasRemoval,
            [image] {
                if (UiImage* i = image.Get())
                    if (auto* canvas = i->gameObject()->GetComponent<Canvas>()) Destroy(canvas);
            },
            this);
        // The caller is told 0.2 s after the star enters, later than the 0.15 s canvas removal:
        // about 0.45 s for star 1 and 0.8 s for star 2.
        if (callback) Timer::Schedule(kCallbackDelay, callback, this);
    });
}

}  // namespace bm
