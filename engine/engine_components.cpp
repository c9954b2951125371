/*
 * Fills the ComponentRegistry that templates consult by name, pairing each engine component class
 * with a text key. The keys here are plain string literals equal to the class names, so nothing
 * ties the two together: renaming a class leaves its key alone, while changing a key changes the
 * name a template has to use. UI types are added by a separate function that is called last.
 */
#include "engine/engine_components.h"

#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/finger_follower.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/template/component_registry.h"
#include "engine/ui/ui_components.h"
#include "engine/video/video_player.h"

namespace bm {

// Every line needs the complete class type as the template argument, which is why a new component
// needs its header included above as well as its line here.
void RegisterEngineComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ShapeRenderer>("ShapeRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<FingerFollower>("FingerFollower");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
    ComponentRegistry::Register<DistanceJoint2D>("DistanceJoint2D");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
    RegisterUiComponents();
}

}  // namespace bm
