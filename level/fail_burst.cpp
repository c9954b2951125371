#include "level/fail_burst.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/template.h"

namespace bm {

void PlayFailBurst(const std::string& particlePrefab, Vec3 position) {
    if (particlePrefab.empty()) return;
    GameObject* burst = Templates::Instantiate(particlePrefab);
    if (!burst) return;
    burst->transform().SetPosition(position);
    burst->transform().SetRotation(0);
    if (auto* particles = burst->GetComponentInChildren<ParticleSystem>()) particles->Play();
    Destroy(burst, 1);
}

}  // namespace bm
