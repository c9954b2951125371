#include "engine/engine_components.h"

#include "engine/animator/animator.h"
#include "engine/input/finger_follower.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/component_registry.h"
#include "engine/ui/ui_components.h"

namespace bm {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<FingerFollower>("FingerFollower");
    ComponentRegistry::Register<Animator>("Animator");
    RegisterUiComponents();
}

}  // namespace bm
