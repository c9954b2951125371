#include "framework/framework_components.h"

#include "engine/template/component_registry.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_source.h"
#include "framework/navigation/dont_destroy_loader.h"
#include "framework/navigation/transition_helper.h"
#include "framework/startup/splash_controller.h"

namespace bm {

void RegisterFrameworkComponents() {
    ComponentRegistry::Register<TransitionHelper>("TransitionHelper");
    ComponentRegistry::Register<DontDestroyLoader>("DontDestroyLoader");
    ComponentRegistry::Register<SplashController>("SplashController");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<SoundSource>("SoundSource");
}

}  // namespace bm
