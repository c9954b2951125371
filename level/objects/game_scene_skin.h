#pragma once
// Lets the chosen scene theme recolour a level: every plain shape under "Level" (sprites named
// for a basic shape) gets a colour observer, static or dynamic by its body; the ball, the goal,
// the hazards and the bounce pads keep their own colours.

#include "engine/core/component.h"

namespace bm {

class GameObject;
class Transform;

class GameSceneSkin : public Component {
public:
    void Start() override;

    void ApplyGameSceneColor();
    void SetChildrenColorObserver(Transform& parent);
    void AddColorObserver(GameObject* child);
};

}  // namespace bm
