/*
 * Loads small scenes, steps the engine and checks what bodies, colliders, joints and queries
 * report afterwards. A log component writes each contact call it gets into a shared record, so a
 * test can still read that record when the object is gone. Logs are attached after the scene is
 * loaded and before the first step, since a log hears only what is delivered while it exists. The
 * expected numbers come from the layout of the scenes: surface heights, radii and box sizes.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

// What one object heard, in order, shared so that it outlives the object.
struct Heard {
    struct Entry {
        std::string kind;
        std::string other;
        std::string otherTag;
        Vec2 normal;
        Vec2 relativeVelocity;
        // Stays 0 for trigger calls, which bring only the other collider and no contact points.
        int points = 0;
        // The answer of AfterStep() at the moment of the call, not when the test reads the entry.
        bool afterStep = false;
    };
    std::vector<Entry> entries;
    // Adds up the comparisons as 0 or 1, so a kind that was never heard gives 0.
    int Count(std::string_view kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
    // Points into entries, so the result may dangle as soon as another call is recorded. Null when
    // the kind was never heard.
    const Entry* First(std::string_view kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }
};

// Turns each contact callback into an Entry. Both Add overloads store the entry first and call the
// test's handler afterwards.
class ContactLog : public Component {
public:
    // A test that destroys the component must copy this pointer beforehand; the copy then keeps
    // the record alive.
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    // Called first in each contact call, for tests that act inside it.
    std::function<void(ContactLog&, const std::string& kind)> onContact;

    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D* c) override { Add("TriggerEnter", c); }
    void OnTriggerStay2D(Collider2D* c) override { Add("TriggerStay", c); }
    void OnTriggerExit2D(Collider2D* c) override { Add("TriggerExit", c); }

private:
    // True when the world is unlocked and the nearest body, on this object or a parent, agrees
    // exactly with its transform. Before the write-back the transform still holds what the body
    // last saw, so position() does not pull the body along and the two differ. With no body on the
    // way up, as for plain ground, only the lock counts.
    bool AfterStep() const {
        PhysicsSystem* physics = PhysicsSystem::Current();
        if (!physics || physics->world().IsLocked()) return false;
        // Bodies already stand where the step put them.
        for (GameObject* o = gameObject(); o; o = o->parent())
            if (auto* rb = o->GetComponent<Rigidbody2D>())
                return rb->position() == rb->transform().position().xy();
        return true;
    }
    void Add(const std::string& kind, const Collision2D& c) {
        // Names and tags are copied as strings, because the other object may be gone when the test
        // reads them. Without a contact point there is no normal to ask for, so a zero vector
        // stands in.
        heard->entries.push_back({kind, c.gameObject()->name(), c.gameObject()->tag(),
                                  c.contactCount ? c.GetContact(0).normal : Vec2{},
                                  c.relativeVelocity, c.contactCount, AfterStep()});
        // Comes last, because the handler may destroy this very object and the entry has to be
        // stored by then.
        if (onContact) onContact(*this, kind);
    }
    void Add(const std::string& kind, Collider2D* other) {
        heard->entries.push_back({kind,
                                  other->gameObject()->name(),
                                  other->gameObject()->tag(),
                                  {},
                                  {},
                                  0,
                                  AfterStep()});
        // After the entry is stored, for the same reason as in the collision overload.
        if (onContact) onContact(*this, kind);
    }
};

class PhysicsTest : public EngineFixture {
protected:
    void TearDown() override {
        // Layer names are global and outlive a scene, so the name that some tests give layer 8
        // must not reach the next test.
        Layers::SetName(8, "");
        EngineFixture::TearDown();
    }
    // A missing object fails the test by name and gives null. Each call adds a new log, so calling
    // it twice for one object records everything twice.
    ContactLog* Listen(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->AddComponent<ContactLog>() : nullptr;
    }
    // Null both when there is no such object and when it has no body.
    static Rigidbody2D* Body(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<Rigidbody2D>() : nullptr;
    }
};

TEST_F(PhysicsTest, BallRollsDownTheSlopeAndComesToRestOnTheFloor) {
    ASSERT_TRUE(LoadScene("PhysicsSlope"));
    Rigidbody2D* ball = Body("Ball");
    ASSERT_NE(ball, nullptr);
    // Kept as a copy, since the first check is about distance covered and not about a fixed place.
    Vec2 start = ball->position();
    StepSeconds(1.0f);
    EXPECT_GT(ball->position().x, start.x + 0.5f) << "rolls down to the right";
    // Long enough for the ball to leave the slope, cross the floor and lose its speed; the checks
    // below are about rest.
    StepSeconds(14.0f);
    Vec2 end = ball->position();
    EXPECT_GT(end.x, 0.5f) << "past the foot of the slope";
    // The centre rests one radius above the surface: -7.5 + 0.3 = -7.2.
    EXPECT_NEAR(end.y, -7.5f + 0.3f, 0.03f) << "on the floor";
    EXPECT_LT(ball->velocity().Length(), 0.05f);
    // The transform follows the body.
    EXPECT_EQ(GameObject::Find("Ball")->transform().position().xy(), end);
}

TEST_F(PhysicsTest, TriggerFiresEnterOnceAndExitOnce) {
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    ContactLog* zone = Listen("Zone");
    ContactLog* ball = Listen("Ball");
    StepSeconds(3.0f);
    // Both sides of the pair must hear the same story: the zone that is the trigger and the ball
    // that passes through it.
    for (ContactLog* log : {zone, ball}) {
        EXPECT_EQ(log->heard->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->heard->Count("TriggerExit"), 1);
        EXPECT_GT(log->heard->Count("TriggerStay"), 0);
    }
    // A trigger is never solid, so the ball's visit must not appear as a collision on the zone.
    EXPECT_EQ(zone->heard->Count("CollisionEnter"), 0);
    EXPECT_EQ(ball->heard->Count("CollisionEnter"), 1) << "the ground below";
    EXPECT_EQ(zone->heard->First("TriggerEnter")->other, "Ball");
    EXPECT_EQ(ball->heard->First("TriggerEnter")->otherTag, "GravityTrigger");
    // Enter, stays, exit: in that order.
    auto& e = zone->heard->entries;
    // front() and back() on an empty vector are undefined, hence the assertion that ends the test
    // first.
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front().kind, "TriggerEnter");
    EXPECT_EQ(e.back().kind, "TriggerExit");
}

TEST_F(PhysicsTest, CollisionEnterReportsTheOtherTagAfterTheStep) {
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    ContactLog* ball = Listen("Ball");
    ContactLog* ground = Listen("Ground");
    StepSeconds(4.0f);
    // An assertion and not an expectation, because First() is dereferenced on the next line.
    ASSERT_EQ(ball->heard->Count("CollisionEnter"), 1);
    const Heard::Entry& hit = *ball->heard->First("CollisionEnter");
    EXPECT_EQ(hit.otherTag, "Ground");
    EXPECT_TRUE(hit.afterStep) << "delivered once the step is over and the world unlocked";
    EXPECT_GE(hit.points, 1);
    // Each side is told a normal that points towards itself, so the ball hears +1 here and the
    // ground -1 below, although the queued event holds a single normal from a towards b.
    EXPECT_NEAR(hit.normal.y, 1, 1e-3) << "points from the ground into the ball";
    // The relative velocity is the other's less one's own. With the ground at 0 and a ball falling
    // at -10 the ball hears 0 - (-10) = 10, so the sign is positive for the ball.
    EXPECT_GT(hit.relativeVelocity.y, 5) << "the ground comes up at the falling ball";
    ASSERT_EQ(ground->heard->Count("CollisionEnter"), 1);
    EXPECT_EQ(ground->heard->First("CollisionEnter")->otherTag, "Player");
    EXPECT_NEAR(ground->heard->First("CollisionEnter")->normal.y, -1, 1e-3);
    // Resting bodies go to sleep and stop hearing "stay".
    EXPECT_GT(ball->heard->Count("CollisionStay"), 0);
    EXPECT_TRUE(Body("Ball")->IsSleeping());
    // Counts entries of all kinds, so a stray exit or a second enter during the next second would
    // show as well as a stay.
    size_t heardSoFar = ball->heard->entries.size();
    StepSeconds(1.0f);
    EXPECT_EQ(ball->heard->entries.size(), heardSoFar);
}

// A drawn line: one body, one box per segment on child objects, the boxes switched on and the
// mass set only once the stroke is done.
TEST_F(PhysicsTest, BodyBuiltFromChildBoxesFallsAsOneRigidPiece) {
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    GameObject* line = GameObject::Create("Line");
    line->transform().SetPosition({0, 0, 1});
    auto* rb = line->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // Must come after SetGravityScale, which wakes the body; the other way round the body would be
    // awake while the line is drawn.
    rb->Sleep();
    // The point (-1, 2.5) occurs twice, which gives the third segment a length of 0. Six points
    // make five segments.
    std::vector<Vec2> points{{-3, 2}, {-2, 2.5f}, {-1, 2.5f}, {-1, 2.5f}, {0, 2}, {1.5f, 2.2f}};
    for (size_t i = 1; i < points.size(); ++i) {
        GameObject* segment = GameObject::Create("Segment");
        segment->transform().SetParent(&line->transform());
        auto* box = segment->AddComponent<BoxCollider2D>();
        // Switched off before it has a size or a place, so that the unfinished box is never part
        // of the body.
        box->SetEnabled(false);
        Vec2 a = points[i - 1], b = points[i];
        box->SetSize({Vec2::Distance(a, b), 0.1f});  // one of them has no length at all
        // The box sits at the middle of its segment and is turned along it. From (-3, 2) to (-2,
        // 2.5) that is the centre (-2.5, 2.25), a length of about 1.118 and an angle of about 26.6
        // degrees. For the segment without length atan2(0, 0) gives 0.
        segment->transform().SetPosition(Vec3((a + b) * 0.5f));
        segment->transform().SetRotation(std::atan2(b.y - a.y, b.x - a.x) * math::kRad2Deg);
    }
    Step(10);
    EXPECT_EQ(rb->position(), Vec2(0, 0)) << "asleep and weightless while drawn";
    // Probes the centre of the first segment, which would be hit if its box were present.
    EXPECT_TRUE(Physics2D::OverlapPointAll({-2.5f, 2.25f}).empty()) << "disabled boxes are absent";

    for (Collider2D* c : line->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(true);
    // The mass is spread over the shapes that are attached by now. This call and the next both
    // wake the body, so no WakeUp is needed.
    rb->SetMass(4.5f);
    rb->SetGravityScale(1);
    // Five, so the box without length is attached like the others.
    EXPECT_EQ(rb->attachedColliders().size(), 5u);
    EXPECT_FLOAT_EQ(rb->mass(), 4.5f);
    // World positions of the segments, in child order, so that both snapshots can be compared
    // index by index.
    auto shape = [&] {
        std::vector<Vec3> at;
        for (Transform* t : line->transform().children()) at.push_back(t->position());
        return at;
    };
    std::vector<Vec3> before = shape();
    StepSeconds(4.0f);
    EXPECT_LT(rb->position().y, -6) << "it fell onto the ground";
    std::vector<Vec3> after = shape();
    // A rigid motion may shift and turn the line but keeps distances, so each segment is measured
    // against the first. The loop starts at 1 because segment 0 is the reference.
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_NEAR(Vec2::Distance(after[i].xy(), after[0].xy()),
                    Vec2::Distance(before[i].xy(), before[0].xy()), 1e-4)
            << "segment " << i << " kept its place on the body";
}

TEST_F(PhysicsTest, LineCastAndOverlapsFindWhatTheLayerMaskLetsThrough) {
    Layers::SetName(8, "Zone");
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    unsigned zone = Layers::Mask("Zone");
    unsigned all = Physics2D::kAllLayers;
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    };
    // Down from above the ball through the trigger to the ground: nearest first.
    EXPECT_EQ(names(Physics2D::LinecastAll({0, 3}, {0, -9}, all)),
              (std::vector<std::string>{"Ball", "Zone", "Ground"}));
    EXPECT_EQ(names(Physics2D::LinecastAll({0, 3}, {0, -9}, zone)),
              (std::vector<std::string>{"Zone"}));
    // Removing the zone's bit from the full mask leaves every other layer in the query.
    EXPECT_EQ(names(Physics2D::LinecastAll({0, 3}, {0, -9}, all & ~zone)),
              (std::vector<std::string>{"Ball", "Ground"}));
    // A cast that starts inside a collider reports it at distance 0; Box2D alone would not.
    RaycastHit2D inside = Physics2D::Linecast({0.5f, -2}, {4, -2}, all);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject()->name(), "Zone");
    // Exactly 0, with no tolerance: the start point itself is the hit.
    EXPECT_EQ(inside.distance, 0);
    // From y = -5 down to the surface at -7.5 is 2.5, well within a length of 10. The same ray
    // with length 2 ends at -7 and finds nothing.
    RaycastHit2D ground = Physics2D::Raycast({0, -5}, {0, -1}, 10, all);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground.point.y, -7.5f, 1e-4);
    EXPECT_NEAR(ground.normal.y, 1, 1e-4);
    EXPECT_NEAR(ground.distance, 2.5f, 1e-4);
    EXPECT_FALSE(Physics2D::Raycast({0, -5}, {0, -1}, 2, all)) << "too short to reach";

    EXPECT_EQ(Physics2D::OverlapPoint({1, -2}, zone)->gameObject()->name(), "Zone");
    EXPECT_EQ(Physics2D::OverlapPoint({1, -2}, all & ~zone), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 1.5f}, 0.3f, all)->gameObject()->name(), "Ball");
    // Covers y from -2.8 to 0.8, so the ground at -7.5 stays out of reach.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, -1}, 1.8f, all).size(), 2u);
    // Centred at y = -5 and 6.5 high, the box spans -8.25 to -1.75 and touches both zone and
    // ground. Turned by 90 degrees it is only 0.5 high, spans -5.25 to -4.75 and fits between
    // them.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -5}, {0.5f, 6.5f}, 0, all).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -5}, {0.5f, 6.5f}, 90, all).size(), 0u)
        << "turned, the same box misses both";
    // A global switch, not a property of one query. It applies even with the full layer mask, as
    // the checks below show.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(names(Physics2D::LinecastAll({0, 3}, {0, -9}, all)),
              (std::vector<std::string>{"Ball", "Ground"}));
    EXPECT_EQ(Physics2D::OverlapPoint({1, -2}, all), nullptr);
}

TEST_F(PhysicsTest, CollisionMatrixLetsIgnoredLayersPassThrough) {
    Layers::SetName(8, "Zone");
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    GameObject::Find("Ground")->SetLayer(8);
    // With the zone off, the ground is the one thing in the ball's way.
    GameObject::Find("Zone")->SetActive(false);
    Physics2D::IgnoreLayerCollision(0, 8);
    // Asked with the layers in the other order: the rule belongs to the pair, not to a direction.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 0));
    StepSeconds(2.0f);
    // The surface is at -7.5, so a centre below -9 is well past it.
    EXPECT_LT(Body("Ball")->position().y, -9) << "fell through the ground";
}

// Destroying or switching off inside one's own contact call: no crash, no call after it.
TEST_F(PhysicsTest, ActingOnOneselfInsideAContactCallStopsFurtherCalls) {
    // One way for the ball to act on itself, with what the other side must hear of it. Only
    // deactivation gives the ground an exit; in the destroying cases the ball goes without one.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> act;
        bool groundHearsExit;
    };
    const Case cases[] = {
        {"destroy object", [](GameObject* o) { Destroy(o); }, false},
        {"destroy object at once", [](GameObject* o) { World::Get().DestroyImmediate(o); }, false},
        {"deactivate object", [](GameObject* o) { o->SetActive(false); }, true},
        {"destroy collider", [](GameObject* o) { Destroy(o->GetComponent<Collider2D>()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, since the case before has destroyed or disabled its ball.
        ASSERT_TRUE(LoadScene("PhysicsDrop"));
        // The zone would otherwise give the first contact call, and the ball would be gone before
        // it met the ground.
        GameObject::Find("Zone")->SetActive(false);
        GameObject* ball = GameObject::Find("Ball");
        ContactLog* first = ball->AddComponent<ContactLog>();
        // A second log on the same object shows whether delivery goes on to further components
        // after the first one has acted.
        ContactLog* second = ball->AddComponent<ContactLog>();
        first->onContact = [&](ContactLog& self, const std::string&) { c.act(self.gameObject()); };
        ContactLog* ground = Listen("Ground");
        // The logs may be destroyed during the step, so from here on only these shared records are
        // read.
        auto firstHeard = first->heard, secondHeard = second->heard, groundHeard = ground->heard;
        // Long frames hold several steps, so a late call would show within the frame too.
        StepSeconds(3.0f, 0.1f);
        // Just the enter inside which the ball acted.
        EXPECT_EQ(firstHeard->entries.size(), 1u);
        EXPECT_EQ(secondHeard->entries.size(), 0u);
        EXPECT_EQ(groundHeard->Count("CollisionEnter"), 1);
        EXPECT_EQ(groundHeard->Count("CollisionExit"), c.groundHearsExit ? 1 : 0);
        EXPECT_EQ(groundHeard->Count("CollisionStay"), 0);
    }
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesTheWorld) {
    ASSERT_TRUE(LoadScene("PhysicsDrop"));
    Rigidbody2D* ball = Body("Ball");
    StepSeconds(0.5f);
    Vec2 at = ball->position();
    Vec2 speed = ball->velocity();
    // Makes sure the ball is really moving; a resting one would pass the freeze checks for the
    // wrong reason.
    ASSERT_LT(speed.y, -1);
    Time::SetTimeScale(0);
    StepSeconds(2.0f);
    // Compared exactly, because no step at all may run while the scale is 0. The speed has to
    // survive too, so that the fall goes on from where it stopped.
    EXPECT_EQ(ball->position(), at);
    EXPECT_EQ(ball->velocity(), speed);
    Time::SetTimeScale(1);
    StepSeconds(0.1f);
    EXPECT_LT(ball->position().y, at.y);
}

TEST_F(PhysicsTest, BallsComeToRestOnEveryKindOfShape) {
    ASSERT_TRUE(LoadScene("PhysicsShapes"));
    struct Drop {
        float x;
        float restY;
    };
    // The resting height is the surface plus the radius of 0.3: -6 + 0.3 = -5.7 for the two on the
    // left, -6.5 + 0.3 = -6.2 for the two on the right.
    const Drop drops[] = {{-4, -5.7f}, {-1.0f, -5.7f}, {1.2f, -6.2f}, {3.8f, -6.2f}};
    std::vector<Rigidbody2D*> balls;
    for (const Drop& d : drops) {
        GameObject* o = GameObject::Create("Ball");
        o->transform().SetPosition({d.x, -3});
        balls.push_back(o->AddComponent<Rigidbody2D>());
        o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
    StepSeconds(3.0f);
    for (size_t i = 0; i < balls.size(); ++i) {
        EXPECT_NEAR(balls[i]->position().y, drops[i].restY, 0.03f) << "ball " << i;
        // An unchanged x shows that the ball landed on a level surface and did not slide or roll
        // off.
        EXPECT_NEAR(balls[i]->position().x, drops[i].x, 0.03f) << "ball " << i;
    }
    // The concave outline is split into convex parts, but reads back as written and keeps
    // its notch empty.
    auto* notch = GameObject::Find("Notch")->GetComponent<PolygonCollider2D>();
    EXPECT_EQ(notch->points().size(), 7u);
    EXPECT_EQ(notch->points()[4], Vec2(0, 0.4f));
    // Three probes around the notch: in the solid part beneath it, in the gap itself, and in the
    // arm to its left at the same height as the gap.
    EXPECT_TRUE(notch->OverlapPoint({-1.5f, -6.8f}));
    EXPECT_FALSE(notch->OverlapPoint({-1.5f, -6.2f}));
    EXPECT_TRUE(notch->OverlapPoint({-2.1f, -6.2f}));
}

TEST_F(PhysicsTest, BouncinessComesFromTheMaterial) {
    // Drops the ball in a fresh scene, after dress has changed its collider, and returns the
    // greatest height of its centre from the first landing on.
    auto peakAfterBounce = [&](std::function<void(CircleCollider2D*)> dress) {
        EXPECT_TRUE(LoadScene("PhysicsDrop"));
        GameObject::Find("Zone")->SetActive(false);
        dress(GameObject::Find("Ball")->GetComponent<CircleCollider2D>());
        Rigidbody2D* rb = Body("Ball");
        // Both start beyond any height the ball reaches, so the first sample that counts replaces
        // them.
        float lowest = 100, peak = -100;
        for (int i = 0; i < 200; ++i) {
            Step();
            lowest = std::min(lowest, rb->position().y);
            // At rest the centre is at about -7.2, so below -7.1 the ball has landed. Since lowest
            // never rises again, later samples all count, including the way back up.
            if (lowest < -7.1f) peak = std::max(peak, rb->position().y);
        }
        return peak;
    };
    EXPECT_LT(peakAfterBounce([](CircleCollider2D*) {}), -7.1f) << "no bounce by default";
    EXPECT_GT(peakAfterBounce([](CircleCollider2D* c) {
                  c->SetSharedMaterial(PhysicsMaterial2D::Load("Materials/Bouncy"));
              }),
              -2.0f);
    // A material changed after it was given reaches the collider (a bounce pad does this).
    EXPECT_GT(peakAfterBounce([](CircleCollider2D* c) {
                  auto material = std::make_shared<PhysicsMaterial2D>(0.4f, 0.0f);
                  // Handed over first and changed afterwards, so a collider that merely read the
                  // value once would not bounce.
                  c->SetSharedMaterial(material);
                  material->SetBounciness(0.9f);
              }),
              -2.0f);
    // A missing material gives null and names the path in the log.
    EXPECT_FALSE(PhysicsMaterial2D::Load("Materials/Missing"));
    EXPECT_TRUE(Logged("Materials/Missing"));
}

TEST_F(PhysicsTest, DistanceJointKeepsAPendulumAtItsLength) {
    ASSERT_TRUE(LoadScene("PhysicsShapes"));
    GameObject* bob = GameObject::Create("Bob");
    bob->transform().SetPosition({2, 2});
    bob->AddComponent<Rigidbody2D>();
    bob->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* joint = bob->AddComponent<DistanceJoint2D>();
    // No length is set: the joint takes it from where the bob stands, and from (2, 2) to (0, 2)
    // that is 2.
    joint->SetConnectedAnchor({0, 2});
    Rigidbody2D* rb = bob->GetComponent<Rigidbody2D>();
    float lowest = 10;
    // The length is checked after every step, since a rope that stretches in mid-swing could be
    // right again at the end.
    for (int i = 0; i < 120; ++i) {
        Step();
        EXPECT_NEAR(Vec2::Distance(rb->position(), {0, 2}), 2, 0.02f);
        lowest = std::min(lowest, rb->position().y);
    }
    EXPECT_NEAR(joint->distance(), 2, 1e-5);
    // The lowest point is the anchor's height less the length: 2 - 2 = 0.
    EXPECT_NEAR(lowest, 0, 0.05f) << "swung down through the bottom";
}

TEST_F(PhysicsTest, KinematicMovePositionCarriesABodyAlong) {
    ASSERT_TRUE(LoadScene("PhysicsShapes"));
    GameObject* pad = GameObject::Create("Pad");
    pad->transform().SetPosition({0, 0});
    auto* padBody = pad->AddComponent<Rigidbody2D>();
    padBody->SetBodyType(RigidbodyType2D::Kinematic);
    pad->AddComponent<BoxCollider2D>()->SetSize({3, 0.2f});
    GameObject* box = GameObject::Create("Crate");
    // The crate's underside starts at 0.4 - 0.25 = 0.15, just above the pad's top at 0.1, so it
    // settles before it is carried.
    box->transform().SetPosition({0, 0.4f});
    auto* crate = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    for (int i = 1; i <= 60; ++i) {
        // Targets are absolute positions, raised by 0.02 each time; after 60 steps the pad is at
        // 1.2.
        padBody->MovePosition({0, 0.02f * i});
        // A frame as long as one fixed step, so that each target has its own step.
        Step(1, Time::kFixedDeltaTime);
    }
    EXPECT_NEAR(padBody->position().y, 1.2f, 1e-4);
    EXPECT_NEAR(padBody->velocity().y, 0, 1e-4) << "the move does not leave a speed behind";
    // Pad centre plus half the pad's height plus half the crate's: 1.2 + 0.1 + 0.25 = 1.55.
    EXPECT_NEAR(crate->position().y, 1.2f + 0.1f + 0.25f, 0.03f) << "lifted on top of the pad";
}

// The level's start: the ball waits asleep without gravity until the first line wakes it.
TEST_F(PhysicsTest, BodiesStartAsTheSceneSaysAndWakeWhenTold) {
    ASSERT_TRUE(LoadScene("PhysicsAsleep"));
    Rigidbody2D* ball = Body("Ball");
    Rigidbody2D* lift = Body("Lift");
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(lift->bodyType(), RigidbodyType2D::Kinematic);
    StepSeconds(1.0f);
    EXPECT_EQ(ball->position(), Vec2(0, 0));
    ball->WakeUp();
    ball->SetGravityScale(1);
    StepSeconds(1.0f);
    EXPECT_LT(ball->position().y, -3);
    EXPECT_EQ(lift->position(), Vec2(3, -3)) << "kinematic bodies do not fall";
    lift->SetBodyType(RigidbodyType2D::Dynamic);
    // Without automatic mass the stored value is returned, even though the body has just changed
    // its type.
    EXPECT_FLOAT_EQ(lift->mass(), 1) << "the set mass, whatever the size";
    lift->SetUseAutoMass(true);
    GameObject::Find("Lift")->GetComponent<Collider2D>()->SetDensity(3);
    // The box measures 2 by 0.2, so with density 3 the mass is 1.2. No step runs in between;
    // mass() itself brings the value up to date.
    EXPECT_NEAR(lift->mass(), 2 * 0.2f * 3, 1e-4) << "area times density";
    StepSeconds(1.0f);
    EXPECT_LT(lift->position().y, -5) << "made dynamic, it falls too";
}

// Objects moved by code between steps take their bodies and shapes along.
TEST_F(PhysicsTest, ObjectsMovedByCodeTakeTheirBodiesAndShapes) {
    ASSERT_TRUE(LoadScene("PhysicsAsleep"));
    GameObject* marker = GameObject::Find("Marker");
    marker->transform().SetPosition({-1, 5});
    // No step has run since the move: the query itself has to pick it up, so the old place must
    // already be empty.
    EXPECT_EQ(Physics2D::OverlapPoint({-3, -3}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 5}), marker->GetComponent<Collider2D>());
    marker->transform().SetLocalScale({3, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 5}), marker->GetComponent<Collider2D>())
        << "its box grew with the scale";
    GameObject::Find("Lift")->transform().SetPosition({0, 2});
    GameObject::Find("Lift")->transform().SetRotation(90);
    Step();
    EXPECT_EQ(Body("Lift")->position(), Vec2(0, 2));
    EXPECT_NEAR(Body("Lift")->rotation(), 90, 1e-4);
    // Lying flat, the box of 2 by 0.2 would end at y = 2.1. Turned by 90 degrees around (0, 2) it
    // reaches from 1 to 3, so 2.8 is inside.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.8f})->gameObject()->name(), "Lift") << "stood up";
    // A child collider follows its body wherever the body goes.
    GameObject* arm = GameObject::Create("Arm");
    arm->transform().SetParent(&GameObject::Find("Lift")->transform());
    // In the frame of a parent turned by 90 degrees, the local offset (0, 2) points to (-2, 0),
    // which puts the arm at (-2, 2) in the world.
    arm->transform().SetLocalPosition({0, 2});
    arm->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 2})->gameObject()->name(), "Arm");
    // The arm has no body of its own, so its collider joins the lift's next to the lift's box.
    EXPECT_EQ(Body("Lift")->attachedColliders().size(), 2u);
}

}  // namespace
}  // namespace bm
