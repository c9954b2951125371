#pragma once
// The spotlight of a level's start: an opening on the goal grows while the cover over the
// scene fades, then the whole mask goes away. The hint button's shadow waits meanwhile.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class Sequence;
class Transform;

class LevelSceneMaskAnim : public Component {
public:
    Weak<GameObject> starMask;
    Weak<GameObject> maskForeground;
    Weak<GameObject> targetTransform;
    Weak<GameObject> navBarHintMask;

    // Puts the mask under the parent, aimed at the level's goal; nothing without a goal.
    static LevelSceneMaskAnim* SetupMask(Transform* parent, GameObject* level, GameObject* hud);

    void Fields(FieldReader& f) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SetTargetTransform(GameObject* target, GameObject* hintMask);
    void StartAnim();
    void TestAnim();
    // The size the opening grows to on this screen.
    static float OpenScale();

private:
    std::shared_ptr<Sequence> sequence_;
    bool hintMaskWasShown_ = false;
};

}  // namespace bm
