/*
 * Swaps the effect object under a goal. SetupStarEffect hides the plain star, clears earlier
 * effects, then has MakeStarEffect build the new one and hands it to the goal's TargetStar, if
 * there is one. A null effect ends the work before that last step.
 */
#include "level/objects/stars_manager.h"

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "level/objects/target_star.h"

namespace bm {

StarsManager& StarsManager::Instance() {
    static StarsManager instance;
    return instance;
}

GameObject* StarsManager::MakeStarEffect(Transform* parent, StarType type) {
    if (type != StarType::Halo) return nullptr;
    GameObject* effect = Templates::Instantiate("Prefabs/StarEffect/StarEffect_Halo", parent);
    if (!effect) Log::Warning("no halo star effect template; the goal keeps its star");
    return effect;
}

void StarsManager::SetupStarEffect(GameObject* goal, StarType type) {
    if (!goal) return;
    // Old effects are gathered first and destroyed after the loop, so the child list is not
    // changed while it is being walked.
    std::vector<GameObject*> old;
    for (Transform* child : goal->transform().children()) {
        GameObject* o = child->gameObject();
        if (o->name() == "Star") o->SetActive(false);
        if (std::string_view(o->name()).starts_with("StarEffect_")) old.push_back(o);
    }
    for (GameObject* o : old) Destroy(o);
    GameObject* effect = MakeStarEffect(&goal->transform(), type);
    if (!effect) return;
    if (auto* star = goal->GetComponent<TargetStar>()) star->SetEffectGameObj(effect);
}

}  // namespace bm
