// Shapes, movers and enemies on small scenes: the ear-clipping table, a filled concave polygon
// that the ball lands on, the outlines, the interval lift and the segment mover, ghosts that
// walk their waypoints, cannons whose bullets kill, particle paths and the theme pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/scene_skin_observers.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/objects/bounce.h"
#include "level/objects/cannon.h"
#include "level/objects/danger_changeable.h"
#include "level/objects/decorations.h"
#include "level/objects/game_scene_skin.h"
#include "level/objects/gravity_zone.h"
#include "level/objects/move_enemy.h"
#include "level/objects/particle_path.h"
#include "level/objects/path_movers.h"
#include "level/objects/portal.h"
#include "level/objects/shape_outlines.h"
#include "level/objects/spawn_enemy.h"
#include "level/objects/target_coin.h"
#include "level/objects/triangulator.h"
#include "level/testing/object_scene.h"

namespace bm {
namespace {

// The scene tests share these helpers and the fixture's stepping calls. Steps counts steps and
// StepsFor takes seconds, so the timed checks below depend on the durations adding up.
class SceneObjectsTest : public ObjectSceneFixture {
protected:
    // Returns the child it parents, so creating and parenting fit in one expression.
    static GameObject* Under(GameObject* o, GameObject* parent) {
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    // Under dereferences this result, so the scene must already hold an object named Level when a
    // test parents something to it.
    static GameObject* Level() { return GameObject::Find("Level"); }
};

// The exact index order is compared, not just the set of triangles, so cutting the ears in another
// order fails here even if the fill looks the same. A simple polygon of n points gives n - 2
// triangles: the pentagon's five points give three, hence nine indices. The triangles come out
// clockwise whichever way the outline runs. Points on one line enclose no area and give an empty
// list, as do fewer than three points.
TEST(TriangulatorTest, EarClippingGivesTheseTriangles) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        std::vector<int> triangles;
    };
    for (const Case& c : std::vector<Case>{
             {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
             {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 2, 3, 0}},
             {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
             {"concave pentagon",
              {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}},
              {3, 1, 0, 0, 4, 3, 3, 2, 1}},
             {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {}},
             {"two points", {{0, 0}, {1, 0}}, {}}}) {
        Triangulator t(c.points);
        EXPECT_EQ(t.Triangulate(), c.triangles) << c.what;
    }
    // A bow tie crosses itself: what could be cut comes back, and it says so.
    Triangulator bowTie({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    // complete() is read only after Triangulate() has run, since it reports on that cut.
    bowTie.Triangulate();
    EXPECT_FALSE(bowTie.complete());
    Triangulator square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    square.Triangulate();
    EXPECT_TRUE(square.complete());
}

// The collider's points and the line renderer are in place before StaticPolygon is added, because
// its Awake looks both up once and its Start, run by the first step, reads the points. The outline
// has eight corners, so the fill needs 8 - 2 = 6 triangles, or 18 indices, and eight vertex
// colours.
TEST_F(SceneObjectsTest, AFilledConcavePolygonDrawsItsOutlineAndFillAndTheBallLandsOnIt) {
    // A U-shaped cup: the ball dropped into it rests on its floor, between the arms.
    GameObject* cup = Under(GameObject::Create("Cup"), Level());
    cup->transform().SetPosition({-1, -5, 0});
    const std::vector<Vec2> outline = {{-1.5f, 0}, {1.5f, 0},  {1.5f, 2}, {1, 2},
                                       {1, 0.5f},  {-1, 0.5f}, {-1, 2},   {-1.5f, 2}};
    cup->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    auto* line = cup->AddComponent<LineRenderer>();
    cup->AddComponent<StaticPolygon>();
    Steps(1);
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->positionCount(), 8);
    EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
    EXPECT_EQ(line->startColor, Color::Black());
    auto* filter = cup->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->mesh->triangles.size(), 3u * 6) << "a simple octagon gives six triangles";
    ASSERT_EQ(filter->mesh->colors.size(), 8u);
    EXPECT_NE(filter->mesh->colors[0], Color::White()) << "the fill wears the obstacle colour";
    EXPECT_EQ(cup->GetComponent<MeshRenderer>()->sortingOrder, 1);
    WakeBallAt({-1, -2});
    StepsFor(1.5f);
    Vec3 ball = GameObject::Find("Level/Ball")->transform().position();
    // The cup stands at y -5 and its inner floor is 0.5 above that. The ball's centre rests 0.3
    // higher still, at -4.2.
    EXPECT_NEAR(ball.y, -5 + 0.5f + 0.3f, 0.05f) << "on the cup's floor";
    // The arms' inner faces are at world x -2 and 0. With 0.3 between the ball's centre and its
    // edge, the centre can stray at most 0.7 from -1, and the tolerance adds a little to that.
    EXPECT_NEAR(ball.x, -1, 0.75f) << "between its arms";
}

TEST_F(SceneObjectsTest, ABoxOutlinesItsUnitSquareAndARopeDrawsItsLine) {
    GameObject* box = GameObject::Create("Box");
    // The line renderer goes on first, because DrawRectOutline looks for it in Awake and never
    // again. Awake runs inside AddComponent, which is why the corners can be checked without a
    // step.
    auto* outline = box->AddComponent<LineRenderer>();
    box->AddComponent<DrawRectOutline>();
    EXPECT_EQ(outline->positionCount(), 4);
    EXPECT_EQ(outline->GetPosition(0), Vec3(0.5f, -0.5f, 0));
    EXPECT_TRUE(outline->loop);

    GameObject* hook = GameObject::Create("Hook");
    hook->transform().SetPosition({0, 2, 0});
    // Neither body may drift: the hook is static and the weight kinematic, so gravity leaves both
    // in place and the rope's ends can be compared exactly.
    hook->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    GameObject* weight = GameObject::Create("Weight");
    weight->transform().SetPosition({1, 0, 0});
    weight->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* joint = weight->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(hook->GetComponent<Rigidbody2D>());
    weight->AddComponent<DrawDistanceLine>();
    // The rope appears only once Update has run, as a separate object named Line. Its first point
    // is the object that owns the joint, its second the connected body.
    Steps(2);
    GameObject* rope = GameObject::Find("Line");
    ASSERT_NE(rope, nullptr);
    auto* drawn = rope->GetComponent<LineRenderer>();
    ASSERT_EQ(drawn->positionCount(), 2);
    EXPECT_EQ(drawn->GetPosition(0), Vec3(1, 0, 0));
    EXPECT_EQ(drawn->GetPosition(1), Vec3(0, 2, 0));
}

TEST_F(SceneObjectsTest, TheIntervalLiftRestsAtItsOriginBetweenTrips) {
    GameObject* lift = GameObject::Create("Lift");
    lift->transform().SetPosition({3, -6, 0});
    auto* body = lift->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* mover = lift->AddComponent<VerticalRelativeIntervalTranslate>();
    mover->speed = 2;
    mover->distance = 1;
    mover->timeInterval = 0.5f;
    mover->upDirect = true;
    StepsFor(0.4f);
    EXPECT_FLOAT_EQ(body->velocity().y, 0) << "resting";
    float highest = -6;
    // The top is sampled after every step, because the lift may be anywhere on its way when the
    // loop ends. From -6, a distance of 1 puts the peak at -5, and the tolerance allows for a step
    // that overshoots.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        highest = std::fmax(highest, lift->transform().position().y);
    }
    EXPECT_NEAR(highest, -5, 0.1f) << "up by its distance";
    EXPECT_GE(lift->transform().position().y, -6.1f) << "and never below its origin";
}

TEST_F(SceneObjectsTest, TheSegmentMoverRunsAlongItsSegmentAndAZeroSegmentStandsStill) {
    auto make = [](Vec2 at, Vec2 start, Vec2 end) {
        GameObject* o = GameObject::Create("Mover");
        o->transform().SetPosition(Vec3(at));
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* m = o->AddComponent<CustomTranslate>();
        m->start = start;
        m->end = end;
        // AddComponent has already run Awake with the default ends, so it is called again once
        // start and end are set, to work out the direction and flag from them.
        m->Awake();
        return m;
    };
    // The three segments cover the choice of axis: (1, 3) rises more than it runs and is bounded
    // on y, (2, 2) is the tie and falls to x, and the last has no length and so no direction.
    CustomTranslate* steep = make({0, 0}, {0, 0}, {1, 3});
    CustomTranslate* diagonal = make({0, 0}, {0, 0}, {2, 2});
    CustomTranslate* none = make({3, 3}, {3, 3}, {3, 3});
    Steps(1);
    EXPECT_EQ(steep->flag, 1) << "steeper than 45 degrees bounds on y";
    EXPECT_EQ(diagonal->flag, 0) << "45 degrees bounds on x";
    Vec2 v = steep->gameObject()->GetComponent<Rigidbody2D>()->velocity();
    // The speed is not set here, so 5 is the component's own default. It holds along the segment,
    // not on each axis: for (1, 3) the y part is 5 * 3 / sqrt(10), about 4.74, and the x part a
    // third of that.
    EXPECT_NEAR(v.Length(), 5, 1e-3f);
    EXPECT_NEAR(v.y / v.x, 3, 1e-3f);
    EXPECT_EQ(none->gameObject()->GetComponent<Rigidbody2D>()->velocity(), Vec2(0, 0));
    EXPECT_TRUE(Logged("same start and end"));
    // The peak is tracked over many steps because the mover turns back at its end. The bound is
    // the segment's y of 3, with room for the last step to run past it.
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        highest = std::fmax(highest, steep->transform().position().y);
    }
    EXPECT_NEAR(highest, 3, 0.15f);
}

// Three moments of one cycle are checked, at about 0.4, 1.9 and 2.34 seconds: arrived at the end,
// still held there, and off it again. The durations are the component's defaults, so changing
// those shifts all three.
TEST_F(SceneObjectsTest, TheSlideLoopsFromItsStartToItsEndWithAPause) {
    GameObject* slide = GameObject::Create("Slide");
    auto* move = slide->AddComponent<MoveHorizontal>();
    move->from = -1;
    move->to = 2;
    Steps(1);
    StepsFor(0.4f);
    EXPECT_NEAR(slide->transform().localPosition().x, 2, 1e-3f);
    StepsFor(1.5f);
    EXPECT_NEAR(slide->transform().localPosition().x, 2, 1e-3f) << "the pause";
    StepsFor(0.44f);
    EXPECT_LT(slide->transform().localPosition().x, 2) << "and round again from the start";
}

// Waypoints under a turned, scaled parent: read back, their places are rounded again.
std::vector<Weak<GameObject>> Waypoints(GameObject* parent, const std::vector<Vec2>& at) {
    std::vector<Weak<GameObject>> out;
    for (Vec2 p : at) {
        GameObject* w = GameObject::Create("Waypoint");
        w->transform().SetParent(&parent->transform(), false);
        // The world position is set after parenting, so each waypoint lands on the given point
        // whatever the parent's turn and scale. Set before, the parent's transform could carry it
        // elsewhere.
        w->transform().SetPosition(Vec3(p));
        out.push_back(w);
    }
    return out;
}

// The frame is shifted, turned by 33 degrees and scaled unevenly, so waypoint positions read back
// carry rounding errors. A walker that waited for exact equality with a waypoint could miss it and
// never start the next segment.
TEST_F(SceneObjectsTest, AGhostWalksItsWholeWaypointPathOnceItsTriggerIsTouched) {
    GameObject* frame = Under(GameObject::Create("Frame"), Level());
    frame->transform().SetPosition({0.1f, 0.3f, 0});
    frame->transform().SetLocalRotation(33);
    frame->transform().SetLocalScale({1.7f, 1.3f, 1});
    auto ghost = [&](const char* name, const std::vector<Vec2>& path) {
        GameObject* g = Under(GameObject::Create(name), frame);
        Under(GameObject::Create("Sprite"), g);
        auto* e = g->AddComponent<MoveEnemy>();
        e->waypoints = Waypoints(frame, path);
        e->speed = 3;
        // The ghost is put on its first waypoint in world space, after parenting, so it begins
        // exactly where its path does.
        g->transform().SetPosition(Vec3(path.front()));
        return e;
    };
    // Five waypoints make four segments, numbered 0 to 3, and the last point repeats the first to
    // close the loop. The loop is about 18.1 units long, so 12 seconds at speed 3 leave ample time
    // to finish it.
    const std::vector<Vec2> loop = {{-3, 1}, {3, 1.3f}, {2.7f, -2.1f}, {-3.1f, -1.9f}, {-3, 1}};
    MoveEnemy* walker = ghost("Ghost2", loop);
    MoveEnemy* other = ghost("Ghost1", {{0, 4}, {1, 4}});
    Steps(1);
    // The number at the end of the trigger's name picks the ghost: GhostTrigger1 wakes Ghost1, and
    // GhostTrigger3 matches neither of the two. The walker must stay idle through both before its
    // own trigger is sent.
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_ACTIVE_GHOST,
                                                 std::string("GhostTrigger1"));
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_ACTIVE_GHOST,
                                                 std::string("GhostTrigger3"));
    EXPECT_FALSE(walker->isActive) << "Ghost2 ignores the other triggers";
    EXPECT_TRUE(other->isActive);
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_ACTIVE_GHOST,
                                                 std::string("GhostTrigger2"));
    ASSERT_TRUE(walker->isActive);
    Steps(1);
    // The first segment runs from x -3 to 3. An x scale of -1 on the Sprite child mirrors the
    // picture for a walk to the right, and the ghost itself is not what is checked.
    EXPECT_EQ(walker->transform().Find("Sprite")->localScale().x, -1) << "facing right";
    StepsFor(12);
    // currentWaypoint is the index of the segment's first point, so a finished path stops at the
    // count of waypoints less two: 5 - 2 = 3 here, and 2 - 2 = 0 for the other ghost.
    EXPECT_EQ(walker->currentWaypoint, 3) << "on the last segment";
    Vec3 end = walker->waypoints.back()->transform().position();
    EXPECT_NEAR((walker->transform().position() - end).Length(), 0, 1e-3f) << "back at its start";
    // The last segment goes from x -3.1 to -3, a small move to the right, so the sprite must have
    // turned back after the long walk left.
    EXPECT_EQ(walker->transform().Find("Sprite")->localScale().x, -1);
    EXPECT_EQ(other->currentWaypoint, 0) << "two waypoints: one segment";
    EXPECT_NEAR(other->transform().position().x, other->waypoints[1]->transform().position().x,
                1e-3f);
}

TEST_F(SceneObjectsTest, ACannonsBulletFliesFromItsMuzzleAndKillsTheBall) {
    GameObject* cannon = Under(GameObject::Create("Cannon"), Level());
    cannon->transform().SetPosition({4, -4, 0});
    GameObject* muzzle = Under(GameObject::Create("Muzzle"), cannon);
    // With the cannon at x 4, the muzzle is at world x 3.5 on its left, which makes left the line
    // of fire.
    muzzle->transform().SetLocalPosition({-0.5f, 0, 0});
    auto* gun = cannon->AddComponent<Cannon>();
    gun->bulletPrefab = "Prefabs/TestBullet";
    gun->muzzleTransform = muzzle;
    // The ball rests on a shelf in the line of fire.
    Box("Shelf", {-1, -4.5f}, {1, 0.2f});
    // The shelf's top is at -4.5 + 0.1 = -4.4 and the ball's centre rests 0.3 above it, at -4.1,
    // close enough to the bullet's height of -4 to be hit.
    WakeBallAt({-1, -4.1f});
    // The checks straddle the first shot: nothing at 2.9 s, a bullet at 3.05 s. An outcome of -1
    // before the shot shows that the ball was not already lost, so the later 0 comes from the
    // bullet.
    StepsFor(2.9f);
    EXPECT_EQ(GameObject::Find("TestBullet"), nullptr) << "the first shot comes after 3 s";
    EXPECT_EQ(Outcome(), -1);
    StepsFor(0.15f);
    GameObject* bullet = GameObject::Find("TestBullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_NEAR(bullet->transform().position().y, -4, 1e-3f);
    EXPECT_LT(bullet->transform().position().x, 3.5f) << "it flies away from the cannon";
    // The muzzle and the ball's centre are 4.5 units apart, which the bullet must cover within
    // this time.
    StepsFor(0.6f);
    EXPECT_EQ(Outcome(), 0) << "the bullet is deadly";
}

TEST_F(SceneObjectsTest, ATurnedBulletFliesTheCannonsWayAndGoesAfterItsDistance) {
    GameObject* cannon = GameObject::Create("Cannon");
    cannon->transform().SetPosition({0, 6, 0});
    GameObject* muzzle = Under(GameObject::Create("Muzzle"), cannon);
    // The muzzle sits straight above the cannon, so the way from cannon to muzzle is up. The
    // bullet must follow that and not the rotation stored in its template.
    muzzle->transform().SetLocalPosition({0, 1, 0});
    auto* gun = cannon->AddComponent<Cannon>();
    gun->bulletPrefab = "Prefabs/TestBulletTurned";
    gun->muzzleTransform = muzzle;
    gun->bulletSpeed = 10;
    gun->bulletDistance = 11;
    gun->interval = 0.1f;
    StepsFor(0.12f);
    GameObject* bullet = GameObject::Find("TestBulletTurned");
    ASSERT_NE(bullet, nullptr);
    // The cannon fires every 0.1 s, so it is switched off after its first shot. Otherwise a later
    // bullet of the same name would still be found at the end.
    gun->SetEnabled(false);
    Vec3 from = bullet->transform().position();
    // At speed 10, half a second gives about 5 units, above the 4 asked for. The further 0.7 s
    // brings the flight to at least 12 units, past the distance of 11 at which the bullet goes.
    StepsFor(0.5f);
    Vec3 to = bullet->transform().position();
    EXPECT_NEAR(to.x, from.x, 1e-3f) << "straight up, the template's turn notwithstanding";
    EXPECT_GT(to.y, from.y + 4);
    StepsFor(0.7f);
    EXPECT_EQ(GameObject::Find("TestBulletTurned"), nullptr) << "gone past 11 units";
}

// The expected numbers follow from three waypoints and a Speed of 0.5. The lifetime is 3 * 0.5 =
// 1.5 s, and the velocities fit segment length over Speed over scale: 2 / 0.5 / 2 = 2 along x,
// then 4 / 0.5 / 2 = 4 along y.
TEST_F(SceneObjectsTest, AParticlePathSteersEachParticleAlongItsSegment) {
    GameObject* stream = GameObject::Create("Stream");
    stream->transform().SetLocalScale({2, 2, 1});
    auto* ps = stream->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    auto* path = stream->AddComponent<ParticlePath>();
    path->IsApprove = path->IsPath = true;
    path->Waypoints = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}};
    path->PS = ps;
    path->Speed = 0.5f;
    // Awake already ran inside AddComponent, before the system and waypoints were set, so it is
    // run again to configure the particle system from them.
    path->Awake();
    EXPECT_FLOAT_EQ(ps->startLifetime, 1.5f);
    EXPECT_EQ(ps->simulationSpace, ParticleSystemSimulationSpace::Custom);
    // After 0.8 s the oldest particles are about 0.53 of the way through their 1.5 s, so both
    // segments have particles on them.
    StepsFor(0.8f);
    std::vector<Particle> live;
    ASSERT_GT(ps->GetParticles(live), 0);
    int first = 0, second = 0;
    for (const Particle& p : live) {
        // The share of life already spent tells which segment a particle is on. The two ranges
        // stop short of the changeovers near one third and two thirds, so a particle just
        // switching velocity is not counted.
        float f = (p.startLifetime - p.remainingLifetime) / p.startLifetime;
        if (f < 0.3f && p.velocity == Vec3(2, 0, 0)) ++first;
        if (f > 0.36f && f < 0.63f && p.velocity == Vec3(0, 4, 0)) ++second;
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);

    GameObject* flat = GameObject::Create("Flat");
    // Velocities are divided by the scale, so an x scale of 0 must turn the path off rather than
    // give infinite speeds.
    flat->transform().SetLocalScale({0, 1, 1});
    auto* flatPath = flat->AddComponent<ParticlePath>();
    flatPath->IsApprove = flatPath->IsPath = true;
    flatPath->Waypoints = {{0, 0, 0}, {1, 0, 0}};
    flatPath->PS = flat->AddComponent<ParticleSystem>();
    flatPath->Awake();
    StepsFor(0.2f);
    EXPECT_FALSE(flatPath->IsPath) << "no division by a zero scale";
    // No system is assigned and the object has none, so Awake has nothing to steer and clears
    // IsApprove.
    auto* bare = GameObject::Create("Bare")->AddComponent<ParticlePath>();
    bare->IsApprove = bare->IsPath = true;
    bare->Awake();
    EXPECT_FALSE(bare->IsApprove) << "without a particle system it switches off";
}

TEST_F(SceneObjectsTest, TheThemePassTagsPlainShapesAndLeavesHazardsAndTheBallAlone) {
    // Tag, sprite and parent are what the cases vary, so each object below differs from the plain
    // square in one or two of them.
    auto shape = [&](const char* name, const char* sprite, GameObject* parent, const char* tag) {
        GameObject* o = Under(GameObject::Create(name), parent);
        o->SetTag(tag);
        o->AddComponent<SpriteRenderer>()->sprite = sprite;
        return o;
    };
    GameObject* square = shape("Square", "Images/Square", Level(), "Ground");
    GameObject* danger = shape("Danger", "Images/Square", Level(), "Danger");
    // Inner is tagged Ground and has a plain shape sprite, so only its Danger parent can keep it
    // out of the theme.
    GameObject* underDanger = shape("Inner", "Images/Circle", danger, "Ground");
    GameObject* other = shape("Art", "Images/crate", Level(), "Ground");
    GameObject* group = shape("Group", "", Level(), "Untagged");
    GameObject* nested = shape("Nested", "Images/Triangle", group, "Ground");
    // The body is added before the pass runs. Nested is then expected as a dynamic obstacle, where
    // the square, which has no body, is a static one.
    nested->AddComponent<Rigidbody2D>();
    // A drawn shape behind an art sprite: its fill turns white under the theme's tint.
    GameObject* drawn = shape("Drawn", "Images/crate", Level(), "Ground");
    auto* fill = drawn->AddComponent<ShapeRenderer>();
    // Red and blue start at 0.2 and 0.6, so finding both at 1 afterwards proves that the pass
    // rewrote the fill. White matters because a tint multiplied with any other colour would come
    // out darker.
    fill->fillColor = Color{0.2f, 0.4f, 0.6f, 1};
    auto* skin = GameObject::Create("Skin")->AddComponent<GameSceneSkin>();
    skin->ApplyGameSceneColor();
    auto* observer = square->GetComponent<SceneSkinColorObserver>();
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->ColorType(), SceneSkinColorType::StaticObstacle);
    ASSERT_NE(nested->GetComponent<SceneSkinColorObserver>(), nullptr);
    EXPECT_EQ(nested->GetComponent<SceneSkinColorObserver>()->ColorType(),
              SceneSkinColorType::DynamicObstacle);
    EXPECT_EQ(danger->GetComponent<SceneSkinColorObserver>(), nullptr);
    EXPECT_EQ(underDanger->GetComponent<SceneSkinColorObserver>(), nullptr);
    // Art and Drawn carry the same crate sprite and tag; the ShapeRenderer alone earns Drawn its
    // observer.
    EXPECT_EQ(other->GetComponent<SceneSkinColorObserver>(), nullptr);
    ASSERT_NE(drawn->GetComponent<SceneSkinColorObserver>(), nullptr);
    EXPECT_EQ(drawn->GetComponent<SceneSkinColorObserver>()->ColorType(),
              SceneSkinColorType::StaticObstacle);
    EXPECT_EQ(fill->fillColor.r, 1);
    EXPECT_EQ(fill->fillColor.b, 1);
    EXPECT_EQ(GameObject::Find("Level/Ball")->GetComponent<SceneSkinColorObserver>(), nullptr);
}

// Every object as a level author writes it in a scene file: the scene loads, each field lands,
// and a few seconds of play run without a fault.
TEST_F(SceneObjectsTest, AllObjectsLoadFromASceneFileWithTheirFields) {
    // Cleared before loading, so the last check sees only messages from this scene.
    ClearLogs();
    OpenLevel(904);
    auto at = [](const char* path) { return GameObject::Find(std::string("Level/") + path); };
    ASSERT_NE(at("Portal"), nullptr) << "the scene loads";
    // The scene's 0.5 differs from the member's default of 0.67, so the check fails if the field
    // is not read. The spawner's 3 against a default of 5 works the same way.
    EXPECT_FLOAT_EQ(at("Portal")->GetComponent<Portal>()->animTime, 0.5f);
    auto* zone = at("Zone")->GetComponent<GravityZone>();
    EXPECT_FLOAT_EQ(zone->gravityScale, -1);
    EXPECT_EQ(zone->flagRenderer->sprite, "c") << "an upward zone flags with its top sprite";
    EXPECT_FLOAT_EQ(at("Pad")->GetComponent<Bounce>()->bounciness, 0.8f);
    EXPECT_FLOAT_EQ(at("Switch")->GetComponent<DangerChangeable>()->interval, 1.5f);
    EXPECT_EQ(at("Coin")->GetComponent<TargetCoin>()->coinCanvasPrefab, "Prefabs/CoinCanvas");
    // Nine indices are three triangles, which is what a simple polygon of five points gives.
    EXPECT_EQ(at("Cup")->GetComponent<MeshFilter>()->mesh->triangles.size(), 9u);
    EXPECT_EQ(at("Crate2")->GetComponent<LineRenderer>()->positionCount(), 4);
    EXPECT_FLOAT_EQ(at("Lift")->GetComponent<VerticalRelativeIntervalTranslate>()->distance, 1);
    EXPECT_EQ(at("Slant")->GetComponent<CustomTranslate>()->flag, 1);
    EXPECT_FLOAT_EQ(at("Slider")->GetComponent<MoveHorizontal>()->to, 1);
    auto* ghost = at("Ghost1")->GetComponent<MoveEnemy>();
    // The size is asserted before the second entry is read, and that entry must then resolve to a
    // live object, not just be listed.
    ASSERT_EQ(ghost->waypoints.size(), 2u);
    EXPECT_TRUE(ghost->waypoints[1]);
    auto* cannon = at("Cannon")->GetComponent<Cannon>();
    EXPECT_TRUE(cannon->muzzleTransform);
    EXPECT_FLOAT_EQ(cannon->bulletDistance, 6);
    auto* stream = at("Stream")->GetComponent<ParticlePath>();
    EXPECT_TRUE(stream->IsPath) << "a stream with its system and waypoints runs";
    EXPECT_EQ(at("Spawner")->GetComponent<SpawnEnemy>()->timeBetweenWaves, 3);
    GameController* c = GameController::Instance();
    EXPECT_EQ(c->gameMode, GameMode::ContinuousVertical);
    EXPECT_TRUE(c->IsCameraMoving()) << "the scrolling level pans from its start marker";
    StepsFor(3);
    EXPECT_TRUE(at("Dizzy/Stars")->activeSelf());
    EXPECT_NE(GameObject::Find("TestBullet"), nullptr) << "the cannon fired";
    EXPECT_FALSE(Logged("Scenes/Level904")) << "no field of the scene was refused";
}

}  // namespace
}  // namespace bm
