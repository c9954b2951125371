#pragma once
// The pulsing hi-fi speaker of story levels: it shakes and its circles and light beat until the
// level is won; then it freezes, turns gray and its light goes out.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "level/story/story_prop.h"

namespace bm {

class ShapeRenderer;
class Transform;
class Tween;

class HiFi : public StoryProp {
public:
    // The speaker's drawn body, grayed on the win.
    Weak<ShapeRenderer> box;
    Weak<GameObject> bigCircle;
    Weak<GameObject> smallCircle;
    Weak<GameObject> lightTransform;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnGameWin(const AppEvent<>& evt) override;

    void Shake(Transform& target);
    void Scale(Transform* target, float scale, float initScale);
    bool IsBeating() const { return !loops.empty(); }

private:
    std::vector<std::shared_ptr<Tween>> loops;
    std::shared_ptr<Tween> shake;
    float initSmallCircleScale = 1;
    float initBigCircleScale = 1;
    float initlightScale = 1;
};

}  // namespace bm
