#pragma once
// Dresses a goal in a star effect of a kind: the plain star is hidden and the effect, made from
// its template, becomes the goal's collect animation.

namespace bm {

class GameObject;
class Transform;

enum class StarType { Default = 0, Halo = 1 };

class StarsManager {
public:
    static StarsManager& Instance();

    StarType currentStarType = StarType::Default;

    void SetupStarEffect(GameObject* goal, StarType type);
    // The effect object of a kind under the parent; null for the plain star or without template.
    static GameObject* MakeStarEffect(Transform* parent, StarType type);
};

}  // namespace bm
