/*
 * Gives the dialog a skin manager in either case: the existing instance, or one added to a new
 * object parented under the dialog.
 */
#include "rewards/scene_skins.h"

#include "data/scene_skin_manager.h"
#include "engine/core/game_object.h"

namespace bm {

SceneSkinManager& SceneSkinsFor(Component& dialog) {
    if (SceneSkinManager* manager = SceneSkinManager::Instance()) return *manager;
    GameObject* standIn = GameObject::Create("SceneSkinManager");
    standIn->transform().SetParent(&dialog.transform(), false);
    return *standIn->AddComponent<SceneSkinManager>();
}

}  // namespace bm
