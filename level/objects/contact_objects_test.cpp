// The objects the ball meets, on small scenes: a portal swallows it and wins, a gravity zone
// turns gravity, a bounce pad throws it back and hands its material back, a switching hazard
// kills only while deadly, coins fly and hide, and the goal's effect and the decorations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/objects/bounce.h"
#include "level/objects/danger_changeable.h"
#include "level/objects/decorations.h"
#include "level/objects/gravity_zone.h"
#include "level/objects/portal.h"
#include "level/objects/target_coin.h"
#include "level/testing/object_scene.h"

namespace bm {
namespace {

// Adds nothing to ObjectSceneFixture but a suite name. In the tests below Outcome() reads 1 for a
// win, 0 for a loss and -1 while the level is undecided.
class ContactObjectsTest : public ObjectSceneFixture {};

// The ball is sent at the portal twice. The first pass must win, raise the event once, and leave
// the ball shrunk and nearly still at the centre; the second must not raise the event again.
TEST_F(ContactObjectsTest, APortalSwallowsTheBallOnceAndWins) {
    GameObject* portal = Box("Portal", {0, 0}, {1, 1}, true, "Untagged");
    portal->AddComponent<Portal>();
    int entries = 0;
    struct Counter {
        int* n;
        void On(const AppEvent<>&) { ++*n; }
    } counter{&entries};
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_ENTERY_PORTAL, &counter,
                                                &Counter::On);
    GameObject* ball = WakeBallAt({-2, 0}, {6, 0});
    StepsFor(0.5f);
    EXPECT_EQ(Outcome(), 1) << "the portal wins the level";
    EXPECT_EQ(entries, 1);
    StepsFor(1);
    EXPECT_LT(ball->transform().localScale().x, 0.05f) << "the ball shrank into it";
    EXPECT_LT(ball->transform().position().xy().Length(), 0.6f) << "and is held at its centre";
    EXPECT_LT(BallBody()->velocity().Length(), 0.5f);
    // Out and in again: taken once.
    WakeBallAt({-2, 0}, {6, 0});
    StepsFor(0.6f);
    EXPECT_EQ(entries, 1);
    // The dispatcher was given the address of a local object, so it must be removed before the
    // test returns, or a later event would reach a dead object. The checks above are EXPECTs,
    // which do not leave the test early, so this line is reached.
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_ENTERY_PORTAL, &counter,
                                                   &Counter::On);
}

// Both halves run one second of game time, 60 frames of 1/60 and 20 frames of 0.05, so the portal
// must turn by the same 270 degrees in each. A turn counted per frame or per step with the wrong
// time would make them differ.
TEST_F(ContactObjectsTest, APortalSpinsAtTheSameRateHoweverManyStepsAFrameRuns) {
    GameObject* portal = Box("Portal", {3, -3}, {1, 1}, true, "Untagged");
    portal->AddComponent<Portal>();
    float before = portal->transform().rotation();
    Step(60, 1.0f / 60);
    float oneStepFrames = portal->transform().rotation() - before;
    before = portal->transform().rotation();
    Step(20, 0.05f);  // two or three physics steps in every frame
    // The plain difference relies on rotation() running on past 360: from a start at 0 it is near
    // 540 here.
    float manyStepFrames = portal->transform().rotation() - before;
    EXPECT_NEAR(oneStepFrames, 270, 1);
    EXPECT_NEAR(manyStepFrames, 270, 1);
}

TEST_F(ContactObjectsTest, AGravityZoneTurnsTheBallAndTheLinesAndEveryZoneShowsIt) {
    // Builds a zone with its own background and a flag on a child object, since each of the two
    // needs a SpriteRenderer.
    auto zone = [&](const char* name, Vec2 at, float scale) {
        GameObject* o = Box(name, at, {2, 2}, true, "Untagged");
        GameObject* flag = GameObject::Create("Flag");
        flag->transform().SetParent(&o->transform(), false);
        auto* z = o->AddComponent<GravityZone>();
        z->gravityScale = scale;
        z->bgRenderer = o->GetComponent<SpriteRenderer>();
        z->flagRenderer = flag->AddComponent<SpriteRenderer>();
        // In each pair the idle look comes first and the active one second. The checks expect a
        // zone with a negative scale to take its flag from topSprite and one with a positive scale
        // from bottomSprite.
        z->bgSprite = {"bg_idle", "bg_active"};
        z->topSprite = {"up_idle", "up_active"};
        z->bottomSprite = {"down_idle", "down_active"};
        return z;
    };
    GravityZone* up = zone("Up", {0, -2}, -1);
    // Half the strength of the first zone but the same sign, so the later check shows that zones
    // light up by the direction of gravity and not by an equal scale.
    GravityZone* otherUp = zone("OtherUp", {4, -6}, -0.5f);
    GravityZone* down = zone("Down", {-4, -6}, 1);
    Steps(1);
    // A drawn line, so that the lines follow too.
    Stroke({{2, -7.5f}, {3, -7.5f}, {4, -7.5f}});
    Rigidbody2D* ball = BallBody();
    EXPECT_FLOAT_EQ(ball->gravityScale(), 1);
    EXPECT_EQ(down->bgRenderer->sprite, "bg_active") << "the first wake-up pulls down";
    EXPECT_EQ(up->bgRenderer->sprite, "bg_idle");
    EXPECT_EQ(up->flagRenderer->sprite, "up_idle");
    EXPECT_EQ(down->flagRenderer->sprite, "down_active");
    // Only the zone named Up lies below this point, so the change of gravity comes from it alone.
    WakeBallAt({0, 0}, {0, -3});
    StepsFor(0.4f);
    EXPECT_FLOAT_EQ(ball->gravityScale(), -1);
    for (auto& line : GameController::Instance()->rigid2Line) {
        if (line) {
            EXPECT_FLOAT_EQ(line->gravityScale(), -1);
        }
    }
    // The loop above passes without checking anything when the list is empty, so this makes sure
    // the stroke put a line there.
    EXPECT_FALSE(GameController::Instance()->rigid2Line.empty());
    EXPECT_EQ(up->bgRenderer->sprite, "bg_active");
    EXPECT_EQ(otherUp->bgRenderer->sprite, "bg_active") << "same sign, same look";
    EXPECT_EQ(up->flagRenderer->sprite, "up_active");
    EXPECT_EQ(down->bgRenderer->sprite, "bg_idle");
    StepsFor(0.5f);
    EXPECT_GT(ball->velocity().y, 0) << "the ball now falls upwards";
}

TEST_F(ContactObjectsTest, ABouncePadThrowsTheBallBackAndHandsItsOwnMaterialBack) {
    // The arguments are friction and bounciness. With no bounce of its own, the ball can owe a
    // strong upward speed only to a pad.
    auto own = std::make_shared<PhysicsMaterial2D>(0.3f, 0);
    Ball::Instance()->MyCollider->SetSharedMaterial(own);
    GameObject* pad = Box("Pad", {0, -8.3f}, {3, 1.2f}, true, "Untagged");
    auto* bounce = pad->AddComponent<Bounce>();
    GameObject* second = Box("Pad2", {0, -8.1f}, {3, 0.8f}, true, "Untagged");
    second->AddComponent<Bounce>();
    WakeBallAt({0, -4}, {0, -4});
    float highest = -100;
    bool bounced = false;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        float vy = BallBody()->velocity().y;
        if (vy > 3) bounced = true;
        if (bounced) highest = std::fmax(highest, BallBody()->position().y);
        // Stops once the ball starts to fall from its first rebound, so highest holds the peak and
        // the ball is still in the air. Running on would drop it back into the pads, and the
        // material check below would then find a pad's material.
        if (bounced && vy < 0 && highest > -7) break;
    }
    EXPECT_TRUE(bounced) << "the pad threw the ball back";
    EXPECT_GT(highest, -6.5f) << "well above the pads";
    EXPECT_FLOAT_EQ(bounce->material()->bounciness(), 0.95f);
    // Compares pointers, so an equal copy would not do: the very material set at the start must
    // come back. Remembering it per pad would fail here, as the second pad entered would have
    // stored the first pad's material.
    EXPECT_EQ(Ball::Instance()->MyCollider->sharedMaterial(), own)
        << "out of both overlapping pads the ball wears its own material again";
}

// Covers both ways a foreign body can leave a pad: while the ball has never been inside, and while
// it is inside. In neither case may the ball's material change.
TEST_F(ContactObjectsTest, SomethingElseLeavingAPadLeavesTheBallsMaterialAlone) {
    auto own = std::make_shared<PhysicsMaterial2D>(0.3f, 0);
    CircleCollider2D* ballCollider = Ball::Instance()->MyCollider.Get();
    ballCollider->SetSharedMaterial(own);
    GameObject* pad = Box("Pad", {4, -3}, {1.5f, 1.5f}, true, "Untagged");
    auto* bounce = pad->AddComponent<Bounce>();
    // A crate falls through a pad the ball never entered.
    GameObject* crate = Box("Falling", {4, -1}, {0.4f, 0.4f}, false, "Untagged");
    crate->AddComponent<Rigidbody2D>();
    StepsFor(1.2f);
    EXPECT_LT(crate->transform().position().y, -4.5f) << "the crate went through";
    EXPECT_EQ(ballCollider->sharedMaterial(), own);
    // The ball rests on a shelf inside the pad while another crate falls through it.
    Box("Shelf", {4, -3.5f}, {0.8f, 0.2f});
    // The shelf keeps the ball inside the pad; without it the ball would fall out and get its own
    // material back for a good reason.
    Rigidbody2D* ball = BallBody();
    WakeBallAt({4, -3.05f});
    StepsFor(0.3f);
    EXPECT_EQ(ballCollider->sharedMaterial(), bounce->material());
    GameObject* other = Box("Other", {4.6f, -2}, {0.2f, 0.2f}, false, "Untagged");
    other->AddComponent<Rigidbody2D>();
    StepsFor(1.2f);
    EXPECT_EQ(ballCollider->sharedMaterial(), bounce->material()) << "the ball is still inside";
    // The ball has not moved from the shelf, so the material check above really was made with the
    // ball inside the pad.
    EXPECT_NEAR(ball->position().y, -3.1f, 0.05f);
}

TEST_F(ContactObjectsTest, ASwitchingHazardKillsOnlyWhileDeadly) {
    GameObject* block = Box("Switch", {-1.5f, -6}, {2, 0.4f});
    auto* hazard = block->AddComponent<DangerChangeable>();
    auto* look = block->GetComponent<SpriteRenderer>();
    WakeBallAt({-1.5f, -5.5f});
    StepsFor(1.9f);
    EXPECT_EQ(block->tag(), "Ground");
    EXPECT_EQ(Outcome(), -1) << "harmless at first: the ball rests on it";
    // The checks at 1.9 and 2.1 seconds bracket the first switch to deadly.
    StepsFor(0.2f);
    EXPECT_TRUE(hazard->isDanger);
    EXPECT_EQ(block->tag(), "Danger");
    EXPECT_EQ(look->color, hazard->color1);
    // Turning deadly under a resting ball is not expected to end the level at once; the loss is
    // looked for after a new contact, so the ball is dropped again.
    EXPECT_EQ(Outcome(), -1);
    // Dropped on it again while it is deadly.
    WakeBallAt({-1.5f, -5.2f});
    StepsFor(0.5f);
    EXPECT_EQ(Outcome(), 0) << "deadly now";
}

// With an interval of 2 the block is deadly from 2 to 4 seconds. The checks fall at 2.1, 3.9 and
// 4.2 seconds, just after the first switch and on both sides of the second.
TEST_F(ContactObjectsTest, ASwitchingHazardAlternatesEveryInterval) {
    GameObject* block = Box("Switch", {3, -3}, {1, 0.4f});
    auto* hazard = block->AddComponent<DangerChangeable>();
    hazard->interval = 2;
    auto* look = block->GetComponent<SpriteRenderer>();
    StepsFor(2.1f);
    EXPECT_EQ(block->tag(), "Danger");
    StepsFor(1.8f);
    EXPECT_EQ(block->tag(), "Danger");
    StepsFor(0.3f);
    EXPECT_EQ(block->tag(), "Ground");
    EXPECT_EQ(look->color, hazard->color2);
}

// Two overlapping coins are caught in one fall, to show that one catch neither swallows the other
// nor spreads to a coin far away.
TEST_F(ContactObjectsTest, TwoCoinsTouchedTogetherEachPayFlyAndHide) {
    float coins = GameRecord::CoinsVolume();
    GameObject* a = Box("CoinA", {0, -1}, {0.5f, 0.5f}, true, "Coin");
    GameObject* b = Box("CoinB", {0, -1.1f}, {0.5f, 0.5f}, true, "Coin");
    GameObject* elsewhere = Box("CoinC", {4, -6}, {0.5f, 0.5f}, true, "Coin");
    for (GameObject* c : {a, b, elsewhere})
        c->AddComponent<TargetCoin>()->coinCanvasPrefab = "Prefabs/CoinCanvas";
    Steps(1);
    WakeBallAt({0, 0.5f}, {0, -6});
    StepsFor(0.4f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(elsewhere->activeSelf()) << "a coin not touched ignores the others' catch";
    // Five for each of the two coins, counted from the volume read at the start, so the record's
    // earlier value does not matter.
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), coins + 10);
    EXPECT_NE(GameObject::Find("CoinCanvas"), nullptr) << "the coin flies";
    // A flight by FlyCollected lasts one second, so this wait outlasts it even if the coins were
    // touched at the end of the first 0.4 seconds.
    StepsFor(1.5f);
    EXPECT_EQ(GameObject::Find("CoinCanvas"), nullptr) << "and its canvas goes";
}

TEST_F(ContactObjectsTest, AFireGrowsOverItsBurnTimeAndOneWithoutBurnTimeBurnsFull) {
    // The particle system sits on a separate flame object that the script reaches through
    // fireAlpha. Both are returned so that the test can watch the script's state and the flame's
    // size.
    auto fire = [&](float outTime) {
        GameObject* o = GameObject::Create("Fire");
        GameObject* flame = GameObject::Create("Flame");
        flame->AddComponent<ParticleSystem>();
        auto* f = o->AddComponent<FireScript>();
        f->fireOutTime = outTime;
        f->fireAlpha = flame;
        return std::pair{f, flame->GetComponent<ParticleSystem>()};
    };
    auto [growing, flames] = fire(30);
    auto [instant, instantFlames] = fire(0);
    Steps(1);
    EXPECT_NEAR(flames->startLifetime, 1.6f * 0.4f, 1e-3f);
    EXPECT_NEAR(instantFlames->startLifetime, 1.6f, 1e-3f) << "no division by a zero burn time";
    EXPECT_TRUE(instant->isPutOut);
    StepsFor(9);
    // The flame starts at 0.4 of full, which is 12 of the 30 seconds. Nine seconds later it stands
    // at 21 / 30, a lifetime of 1.6 * 0.7 = 1.12; the tolerance leaves room for a few frames.
    EXPECT_NEAR(flames->startLifetime, 1.6f * 21 / 30, 0.06f);
    StepsFor(10);
    // After 19 seconds in all the count is 12 + 19 = 31, past the burn time of 30, so the fire is
    // at full size and stays there.
    EXPECT_TRUE(growing->isPutOut);
    EXPECT_NEAR(flames->startLifetime, 1.6f, 0.01f);
}

TEST_F(ContactObjectsTest, DizzyStarsShowAMomentAfterTheStart) {
    GameObject* stars = GameObject::Create("Stars");
    stars->SetActive(false);
    GameObject::Create("Dizzy")->AddComponent<Dizzy>()->stars = stars;
    StepsFor(0.3f);
    EXPECT_FALSE(stars->activeSelf());
    // The stars must appear between 0.3 and 0.4 seconds after the start.
    StepsFor(0.1f);
    EXPECT_TRUE(stars->activeSelf());
}

}  // namespace
}  // namespace bm
