/*
 * Ties the level's component classes to string names in ComponentRegistry and binds a few of their
 * methods by name in MethodBindings. It also names the layer of the hint zones. Everything happens
 * in one function that keeps no state of its own and only writes to those shared tables, so it has
 * to run before anything looks up one of these names.
 */
#include "level/level_components.h"

#include <utility>

#include "engine/core/layers.h"
#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "level/ball.h"
#include "level/camera/camera_smoothly_move.h"
#include "level/camera/follow_ball.h"
#include "level/camera/level_scene_mask_anim.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/path_placer.h"
#include "level/hint/sensitive_zone.h"
#include "level/hud/heart_progress.h"
#include "level/hud/level_progress_setter.h"
#include "level/hud/star_area.h"
#include "level/hud/star_count_setter.h"
#include "level/hud/star_progress.h"
#include "level/magnify_glass.h"
#include "level/objects/bounce.h"
#include "level/objects/cannon.h"
#include "level/objects/danger_changeable.h"
#include "level/objects/decorations.h"
#include "level/objects/game_scene_skin.h"
#include "level/objects/gravity_zone.h"
#include "level/objects/move_enemy.h"
#include "level/objects/particle_path.h"
#include "level/objects/path_movers.h"
#include "level/objects/ping_pong_movers.h"
#include "level/objects/portal.h"
#include "level/objects/shape_outlines.h"
#include "level/objects/spawn_enemy.h"
#include "level/objects/target_coin.h"
#include "level/objects/target_star.h"
#include "level/offers/float_hint_anim.h"
#include "level/offers/float_hint_progress_anim.h"
#include "level/offers/hint_button_anim.h"
#include "level/offers/hint_guide_hand.h"
#include "level/offers/skip_button.h"
#include "level/pen.h"
#include "level/quillarc_painter.h"
#include "level/resize_camera.h"
#include "level/star_progress_setter.h"
#include "level/story/hi_fi.h"
#include "level/story/stickman_enter_tip.h"
#include "level/story/stickman_guide_anim.h"
#include "level/story/stickman_guide_dialog.h"
#include "level/story/stickman_props.h"
#include "level/story/stickman_tip.h"
#include "level/story/zzz_fade_loop.h"

namespace bm {

// The layer the hint zones sit on, for the stroke's zone test.
constexpr int kSensitiveZoneLayer = 8;

// A new level component needs its header above and a line here. The string is separate from the
// C++ type: renaming a class leaves its string as it was, and whoever looks the component up by
// name depends on the string alone.
void RegisterLevelComponents() {
    // The name comes from the constant in SensitiveZone, so code that asks for the layer through
    // kLayer and this table can't drift apart. The number is set only here.
    Layers::SetName(kSensitiveZoneLayer, SensitiveZone::kLayer);
    ComponentRegistry::Register<GameController>("GameController");
    // StarProgressSetter and StarProgress, registered further down, are two separate types. Their
    // strings differ by one word, so take care which one a name refers to.
    ComponentRegistry::Register<StarProgressSetter>("StarProgressSetter");
    ComponentRegistry::Register<QuillarcPainter>("QuillarcPainter");
    ComponentRegistry::Register<Ball>("Ball");
    ComponentRegistry::Register<MagnifyGlass>("MagnifyGlass");
    ComponentRegistry::Register<Pen>("Pen");
    // This string is the component's name. It reads the same as kTag and kLayer, but it is a
    // literal of its own and does not follow a change to either.
    ComponentRegistry::Register<SensitiveZone>("SensitiveZone");
    ComponentRegistry::Register<ResizeCamera>("ResizeCamera");
    ComponentRegistry::Register<PathCreator>("PathCreator");
    ComponentRegistry::Register<PathPlacer>("PathPlacer");
    // Heart and HeartProgress each need an entry: the row only holds weak links to its hearts,
    // which are components of their own on other objects.
    ComponentRegistry::Register<Heart>("Heart");
    ComponentRegistry::Register<HeartProgress>("HeartProgress");
    // The next three all deal with stars but share no code: StarArea shows a result,
    // StarCountSetter a chapter's total and StarProgress the ink meter during play.
    ComponentRegistry::Register<StarArea>("StarArea");
    ComponentRegistry::Register<StarCountSetter>("StarCountSetter");
    ComponentRegistry::Register<StarProgress>("StarProgress");
    ComponentRegistry::Register<LevelProgressSetter>("LevelProgressSetter");
    ComponentRegistry::Register<HorizontalTranslate>("HorizontalTranslate");
    ComponentRegistry::Register<HorizontalRelativeTranslate>("HorizontalRelativeTranslate");
    // The braced list needs elements of one type. std::pair deduces const char* for each name,
    // whatever its length, so that holds as long as the three methods share one signature; a
    // method with another signature needs a Register call of its own.
    for (auto [name, method] :
         {std::pair{"StartTranslate", &HorizontalRelativeTranslate::StartTranslate},
          std::pair{"StopTranslate", &HorizontalRelativeTranslate::StopTranslate},
          std::pair{"MakeStop", &HorizontalRelativeTranslate::MakeStop}})
        MethodBindings::Register<HorizontalRelativeTranslate>("HorizontalRelativeTranslate", name,
                                                              method);
    ComponentRegistry::Register<VerticalTranslate>("VerticalTranslate");
    // Unlike its horizontal counterpart, this type gets no method bindings here, so its methods
    // can't be reached by name through this function.
    ComponentRegistry::Register<VerticalRelativeTranslate>("VerticalRelativeTranslate");
    ComponentRegistry::Register<TargetStar>("TargetStar");
    // Some types, such as StarCanvas, have no header of their own name in the list above; they
    // come in through a header that declares several types. Check for that before removing an
    // include that looks unused.
    ComponentRegistry::Register<StarCanvas>("StarCanvas");
    ComponentRegistry::Register<StickmanHit>("StickmanHit");
    ComponentRegistry::Register<StickmanFrighten>("StickmanFrighten");
    ComponentRegistry::Register<StickmanSleeping>("StickmanSleeping");
    ComponentRegistry::Register<HiFi>("HiFi");
    ComponentRegistry::Register<ZzzFadeLoop>("ZzzFadeLoop");
    ComponentRegistry::Register<StickmanGuideAnim>("StickmanGuideAnim");
    ComponentRegistry::Register<StickmanEnterTip>("StickmanEnterTip");
    ComponentRegistry::Register<StickmanTip>("StickmanTip");
    ComponentRegistry::Register<StickmanGuideDialog>("StickmanGuideDialog");
    // A binding repeats the string its class is registered under, here and for the other two
    // classes with bindings. Change both strings together, or the component and its methods end up
    // under different names.
    MethodBindings::Register<StickmanGuideDialog>("StickmanGuideDialog", "OnOKButtonClick",
                                                  &StickmanGuideDialog::OnOKButtonClick);
    ComponentRegistry::Register<HintButtonAnim>("HintButtonAnim");
    ComponentRegistry::Register<HintGuideHand>("HintGuideHand");
    ComponentRegistry::Register<FloatHintAnim>("FloatHintAnim");
    ComponentRegistry::Register<FloatHintProgressAnim>("FloatHintProgressAnim");
    ComponentRegistry::Register<SkipButton>("SkipButton");
    // Leaving and moving on, for scenes that give them a button of their own.
    MethodBindings::Register<GameController>("GameController", "OnBack", &GameController::OnBack);
    // The bound name is a plain string beside the method pointer. Renaming the C++ method breaks
    // the build at the pointer, but nothing checks the string.
    MethodBindings::Register<GameController>("GameController", "OnNextLevelClick",
                                             &GameController::OnNextLevelClick);
    // Level objects: contact objects, shapes, movers, enemies and the theme pass.
    ComponentRegistry::Register<TargetCoin>("TargetCoin");
    // CoinCanvas and TargetCoin are separate entries, just like StarCanvas and TargetStar above.
    ComponentRegistry::Register<CoinCanvas>("CoinCanvas");
    ComponentRegistry::Register<Portal>("Portal");
    ComponentRegistry::Register<GravityZone>("GravityZone");
    ComponentRegistry::Register<Bounce>("Bounce");
    ComponentRegistry::Register<DangerChangeable>("DangerChangeable");
    ComponentRegistry::Register<FireScript>("FireScript");
    ComponentRegistry::Register<Dizzy>("Dizzy");
    ComponentRegistry::Register<StaticPolygon>("StaticPolygon");
    ComponentRegistry::Register<DrawRectOutline>("DrawRectOutline");
    ComponentRegistry::Register<DrawDistanceLine>("DrawDistanceLine");
    ComponentRegistry::Register<VerticalRelativeIntervalTranslate>(
        "VerticalRelativeIntervalTranslate");
    ComponentRegistry::Register<CustomTranslate>("CustomTranslate");
    ComponentRegistry::Register<MoveHorizontal>("MoveHorizontal");
    ComponentRegistry::Register<MoveEnemy>("MoveEnemy");
    ComponentRegistry::Register<Cannon>("Cannon");
    // Registered apart from Cannon, so each of the two can be looked up by its own name.
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<ParticlePath>("ParticlePath");
    ComponentRegistry::Register<SpawnEnemy>("SpawnEnemy");
    // The string has to match letter for letter; a misspelt literal still compiles, since the
    // compiler checks only the type in the angle brackets.
    ComponentRegistry::Register<EnemyDestructionDelegate>("EnemyDestructionDelegate");
    ComponentRegistry::Register<GameSceneSkin>("GameSceneSkin");
    ComponentRegistry::Register<CameraSmoothlyMove>("CameraSmoothlyMove");
    ComponentRegistry::Register<FollowBall>("FollowBall");
    ComponentRegistry::Register<LevelSceneMaskAnim>("LevelSceneMaskAnim");
}

}  // namespace bm
