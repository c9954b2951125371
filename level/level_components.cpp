#include "level/level_components.h"

#include "engine/core/layers.h"
#include "engine/template/component_registry.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/sensitive_zone.h"
#include "level/magnify_glass.h"
#include "level/pen.h"
#include "level/player_star.h"
#include "level/quillarc_painter.h"
#include "level/resize_camera.h"
#include "level/star_progress_setter.h"

namespace bm {

// The layer the hint zones sit on, for the stroke's zone test.
constexpr int kSensitiveZoneLayer = 8;

void RegisterLevelComponents() {
    Layers::SetName(kSensitiveZoneLayer, SensitiveZone::kLayer);
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<StarProgressSetter>("StarProgressSetter");
    ComponentRegistry::Register<QuillarcPainter>("QuillarcPainter");
    ComponentRegistry::Register<Ball>("Ball");
    ComponentRegistry::Register<MagnifyGlass>("MagnifyGlass");
    ComponentRegistry::Register<Pen>("Pen");
    ComponentRegistry::Register<PlayerStar>("PlayerStar");
    ComponentRegistry::Register<SensitiveZone>("SensitiveZone");
    ComponentRegistry::Register<ResizeCamera>("ResizeCamera");
    ComponentRegistry::Register<PathCreator>("PathCreator");
}

}  // namespace bm
