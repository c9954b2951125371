#include "framework/framework_components.h"

#include "engine/template/component_registry.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_source.h"

namespace bm {

void RegisterFrameworkComponents() {
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<SoundSource>("SoundSource");
}

}  // namespace bm
