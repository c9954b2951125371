/*
 * Turns a property of a transform, UI element or sprite into a tween, through a getter that reads
 * it and a setter that writes it. Linked has Tweens::To make and start the tween, then ties it to
 * its object; the two path helpers build, link and start theirs themselves. The lambdas hold plain
 * pointers that keep nothing alive, so it is the link that ends a tween before it would reach a
 * dead object.
 */
#include "engine/tween/tweens.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

// Callers name T explicitly, since it cannot be deduced from a lambda passed for a std::function.
// The target decides whose end kills the tween: the transform helpers pass the GameObject, the UI
// and sprite helpers the component itself.
template <class T>
std::shared_ptr<Tweener<T>> Linked(const Object* target, std::function<T()> get,
                                   std::function<void(const T&)> set, T end, float duration) {
    auto t = Tweens::To<T>(std::move(get), std::move(set), end, duration);
    t->SetLink(target);
    return t;
}

}  // namespace

// Without a tween system nothing is playing, so the answer is 0.
int Tweens::Kill(const Object* target, bool complete) {
    TweenSystem* s = TweenSystem::current();
    return s ? s->Kill(target, complete) : 0;
}

int Tweens::playingCount() {
    TweenSystem* s = TweenSystem::current();
    return s ? s->playingCount() : 0;
}

std::shared_ptr<Tweener<Vec3>> Tweens::Move(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return Linked<Vec3>(
        t.gameObject(), [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); },
        to, d);
}

// Tweens one coordinate and reads the other two afresh at each write, so a MoveY or other code can
// change them meanwhile. Keeping a position from the start would undo such changes every frame.
std::shared_ptr<Tweener<float>> Tweens::MoveX(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->position().x; },
        [p](const float& v) {
            Vec3 w = p->position();
            p->SetPosition({v, w.y, w.z});
        },
        to, d);
}

// Can run beside MoveX on one transform, since each keeps the other's coordinate; a Move would
// overwrite both.
std::shared_ptr<Tweener<float>> Tweens::MoveY(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->position().y; },
        [p](const float& v) {
            Vec3 w = p->position();
            p->SetPosition({w.x, v, w.z});
        },
        to, d);
}

std::shared_ptr<Tweener<Vec3>> Tweens::LocalMove(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return Linked<Vec3>(
        t.gameObject(), [p] { return p->localPosition(); },
        [p](const Vec3& v) { p->SetLocalPosition(v); }, to, d);
}

// Reads y and z again at each write, as MoveX does, but in the parent's space.
std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->localPosition().x; },
        [p](const float& v) {
            Vec3 l = p->localPosition();
            p->SetLocalPosition({v, l.y, l.z});
        },
        to, d);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->localPosition().y; },
        [p](const float& v) {
            Vec3 l = p->localPosition();
            p->SetLocalPosition({l.x, v, l.z});
        },
        to, d);
}

std::shared_ptr<Tweener<Vec2>> Tweens::AnchorPos(RectTransform& r, Vec2 to, float d) {
    RectTransform* p = &r;
    return Linked<Vec2>(
        &r, [p] { return p->anchoredPosition(); },
        [p](const Vec2& v) { p->SetAnchoredPosition(v); }, to, d);
}

// Takes y as it stands at each write, so that it can run together with AnchorPosY.
std::shared_ptr<Tweener<float>> Tweens::AnchorPosX(RectTransform& r, float to, float d) {
    RectTransform* p = &r;
    return Linked<float>(
        &r, [p] { return p->anchoredPosition().x; },
        [p](const float& v) {
            p->SetAnchoredPosition({v, p->anchoredPosition().y});
        },
        to, d);
}

std::shared_ptr<Tweener<float>> Tweens::AnchorPosY(RectTransform& r, float to, float d) {
    RectTransform* p = &r;
    return Linked<float>(
        &r, [p] { return p->anchoredPosition().y; },
        [p](const float& v) {
            p->SetAnchoredPosition({p->anchoredPosition().x, v});
        },
        to, d);
}

// z is read here, at the call, and becomes part of the target: from (0, 0, 1), a scale of 1 aims
// at (1, 1, 1). If z changes during a delay, the tween brings it back to the value read here.
std::shared_ptr<Tweener<Vec3>> Tweens::Scale(Transform& t, float to, float d) {
    return Scale(t, Vec3{to, to, t.localScale().z}, d);
}

std::shared_ptr<Tweener<Vec3>> Tweens::Scale(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return Linked<Vec3>(
        t.gameObject(), [p] { return p->localScale(); },
        [p](const Vec3& v) { p->SetLocalScale(v); }, to, d);
}

// Reads the scale again at each write, so that a ScaleY can run at the same time.
std::shared_ptr<Tweener<float>> Tweens::ScaleX(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->localScale().x; },
        [p](const float& v) {
            Vec3 s = p->localScale();
            p->SetLocalScale({v, s.y, s.z});
        },
        to, d);
}

std::shared_ptr<Tweener<float>> Tweens::ScaleY(Transform& t, float to, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->localScale().y; },
        [p](const float& v) {
            Vec3 s = p->localScale();
            p->SetLocalScale({s.x, v, s.z});
        },
        to, d);
}

// Degrees are mixed as plain numbers, without looking for the shorter way round: from a reading of
// 350 to a target of 10, half the progress gives 180.
std::shared_ptr<Tweener<float>> Tweens::Rotate(Transform& t, float degrees, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->rotation(); }, [p](const float& v) { p->SetRotation(v); },
        degrees, d);
}

std::shared_ptr<Tweener<float>> Tweens::LocalRotate(Transform& t, float degrees, float d) {
    Transform* p = &t;
    return Linked<float>(
        t.gameObject(), [p] { return p->localRotation(); },
        [p](const float& v) { p->SetLocalRotation(v); }, degrees, d);
}

// Writes alpha alone and leaves red, green and blue to others. ColorTo writes alpha too, so both
// on one graphic would overwrite each other.
std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic& g, float alpha, float d) {
    Graphic* p = &g;
    return Linked<float>(
        &g, [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; }, alpha, d);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(SpriteRenderer& s, float alpha, float d) {
    SpriteRenderer* p = &s;
    return Linked<float>(
        &s, [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; }, alpha, d);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(CanvasGroup& g, float alpha, float d) {
    CanvasGroup* p = &g;
    return Linked<float>(
        &g, [p] { return p->alpha; }, [p](const float& v) { p->alpha = v; }, alpha, d);
}

// The target's alpha counts as well: {1, 0, 0, 1} also makes a faded graphic opaque.
std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic& g, Color to, float d) {
    Graphic* p = &g;
    return Linked<Color>(
        &g, [p] { return p->color; }, [p](const Color& v) { p->color = v; }, to, d);
}

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(SpriteRenderer& s, Color to, float d) {
    SpriteRenderer* p = &s;
    return Linked<Color>(
        &s, [p] { return p->color; }, [p](const Color& v) { p->color = v; }, to, d);
}

// Reads the field but writes through SetFillAmount, unlike the colour helpers, which assign the
// field directly. An ease that overshoots, such as OutBack, hands it values beyond the target.
std::shared_ptr<Tweener<float>> Tweens::FillAmount(UiImage& image, float to, float d) {
    UiImage* p = &image;
    return Linked<float>(
        &image, [p] { return p->fillAmount; }, [p](const float& v) { p->SetFillAmount(v); }, to, d);
}

// Tweens::To makes a Tweener, not a PathTween, so the steps of Linked are done here by hand, with
// the link set before the tween starts.
std::shared_ptr<PathTween> Tweens::Path(Transform& t, std::vector<Vec3> points, float d) {
    Transform* p = &t;
    auto tween = std::make_shared<PathTween>([p] { return p->position(); },
                                             [p](const Vec3& v) { p->SetPosition(v); },
                                             std::move(points), d);
    tween->SetLink(t.gameObject());
    TweenSystem::Start(tween);
    return tween;
}

// Same steps as Path, with the points taken in the parent's space.
std::shared_ptr<PathTween> Tweens::LocalPath(Transform& t, std::vector<Vec3> points, float d) {
    Transform* p = &t;
    auto tween = std::make_shared<PathTween>([p] { return p->localPosition(); },
                                             [p](const Vec3& v) { p->SetLocalPosition(v); },
                                             std::move(points), d);
    tween->SetLink(t.gameObject());
    TweenSystem::Start(tween);
    return tween;
}

}  // namespace bm
