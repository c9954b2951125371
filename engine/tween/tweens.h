#pragma once
// Making tweens: of any value through a getter and a setter, and the helpers the pages use,
// each linked to its object so that it dies with it.
//
//     Tweens::Scale(container->transform(), 1, 0.5f)->SetEase(Ease::OutBack).SetUnscaledTime();
//     auto s = Sequence::Create();
//     s->Append(Tweens::AnchorPosY(*bar, 0, 0.4f)).Join(Tweens::Fade(*panel, 1, 0.3f));

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweener.h"

namespace bm {

class Transform;
class RectTransform;
class Graphic;
class UiImage;
class CanvasGroup;
class SpriteRenderer;

class Tweens {
public:
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> get,
                                          std::type_identity_t<std::function<void(const T&)>> set,
                                          T end, float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration);
        TweenSystem::Start(t);
        return t;
    }

    // Ends the tweens linked to an object (helpers link to the object they move); how many.
    static int Kill(const Object* target, bool complete = false);
    static int playingCount();

    // World and local position, whole or one axis.
    static std::shared_ptr<Tweener<Vec3>> Move(Transform& t, Vec3 to, float duration);
    static std::shared_ptr<Tweener<float>> MoveX(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<float>> MoveY(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<Vec3>> LocalMove(Transform& t, Vec3 to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveY(Transform& t, float to, float duration);
    // Anchored position of a UI element.
    static std::shared_ptr<Tweener<Vec2>> AnchorPos(RectTransform& r, Vec2 to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform& r, float to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform& r, float to, float duration);
    // Local scale: uniform in x and y (z kept), all three, or one axis.
    static std::shared_ptr<Tweener<Vec3>> Scale(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<Vec3>> Scale(Transform& t, Vec3 to, float duration);
    static std::shared_ptr<Tweener<float>> ScaleX(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<float>> ScaleY(Transform& t, float to, float duration);
    // Turn about z in degrees, in the world or against the parent.
    static std::shared_ptr<Tweener<float>> Rotate(Transform& t, float degrees, float duration);
    static std::shared_ptr<Tweener<float>> LocalRotate(Transform& t, float degrees, float duration);
    // Alpha of an image, raw image or text; of a sprite; of a canvas group.
    static std::shared_ptr<Tweener<float>> Fade(Graphic& g, float alpha, float duration);
    static std::shared_ptr<Tweener<float>> Fade(SpriteRenderer& s, float alpha, float duration);
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup& g, float alpha, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic& g, Color to, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer& s, Color to, float duration);
    static std::shared_ptr<Tweener<float>> FillAmount(UiImage& image, float to, float duration);
    // Along the polyline from the current position through the points, world or local.
    static std::shared_ptr<PathTween> Path(Transform& t, std::vector<Vec3> points, float duration);
    static std::shared_ptr<PathTween> LocalPath(Transform& t, std::vector<Vec3> points,
                                                float duration);
};

}  // namespace bm
