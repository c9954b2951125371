/*
 * Samples a hint path at even spacing and puts one instance of the dot template on each sample,
 * with the placer's own spacing and resolution as the settings. FindInScene searches down from
 * each world root in turn and takes the first placer it meets.
 */
#include "level/hint/path_placer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "level/hint/path_creator.h"

namespace bm {

void PathPlacer::Fields(FieldReader& f) {
    f("spacing", spacing)("resolution", resolution);
}

void PathPlacer::RenderPath(PathCreator* path, GameObject* parent) {
    if (!path) return;
    auto points = path->pathInfo.CalculateEvenlySpacedPoints(spacing, resolution);
    auto dot = Templates::Load(kDotTemplate);
    if (!dot) return;
    // At the default spacing of 0.2 each dot is scaled to 0.1, so dot size and gaps grow together.
    const float scale = spacing * 0.5f;
    for (Vec2 point : points) {
        GameObject* object = Templates::Instantiate(*dot, parent ? &parent->transform() : nullptr);
        if (!object) return;
        object->transform().SetPosition(Vec3(point));
        object->transform().SetLocalScale({scale, scale, scale});
    }
}

PathPlacer* PathPlacer::FindInScene() {
    for (GameObject* root : World::Get().roots())
        if (auto* placer = root->GetComponentInChildren<PathPlacer>()) return placer;
    return nullptr;
}

}  // namespace bm
