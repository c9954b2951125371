// Dressing ball objects in a skin: the level ball's sprite, effect and fail burst, and the fire
// ball shown inside dialogs, also while play is paused.
#include <cmath>

#include <gtest/gtest.h>

#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace bm {
namespace {

using B = BallType;

// Counts how often a ball was dressed.
class ProbeBall : public Component, public SkinnedBall {
public:
    // BallManager finds this component through GetComponent<SkinnedBall>, so the count rises only
    // when SetBallEffect gets as far as its last step.
    int dressed = 0;
    void SetupFailParticle() override { ++dressed; }
};

class BallDressingTest : public DataFixture {
protected:
    // Leaves out children already marked for destruction. A replaced effect could otherwise still
    // be listed beside its successor until a frame has run.
    static std::vector<std::string> ChildNames(GameObject* o) {
        std::vector<std::string> names;
        for (Transform* child : o->transform().children())
            if (!World::Get().IsDestroyPending(child->gameObject()))
                names.push_back(child->gameObject()->name());
        return names;
    }
    static GameObject* Child(GameObject* o, const char* name) {
        Transform* t = o->transform().Find(name);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(BallDressingTest, DressingSwapsTheSpriteAndTheEffectAndTakesTheFailBurst) {
    GameObject* ball = GameObject::Create("Ball");
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    auto* probe = ball->AddComponent<ProbeBall>();
    // The shadow stands for a child that is not an effect. It has to survive each change of skin,
    // since only names beginning with BallEffect_ are removed.
    GameObject::Create("Shadow")->transform().SetParent(&ball->transform());

    BallManager::SetBallEffect(ball, B::Ball_Fire);
    EXPECT_EQ(sprite->sprite, "Images/Balls/BallEffect/fireball");
    EXPECT_EQ(ChildNames(ball), (std::vector<std::string>{"Shadow", "BallEffect_Fire"}));
    EXPECT_EQ(probe->dressed, 1);

    // No frame runs between the two dressings, so the first effect may still hang under the ball;
    // ChildNames skips it as pending.
    BallManager::SetBallEffect(ball, B::Ball_Fire_Purple);
    EXPECT_EQ(ChildNames(ball), (std::vector<std::string>{"Shadow", "BallEffect_Fire_Purple"}));

    // SetupBallEffect takes no type and dresses in the ball in use, so the selection has to come
    // first.
    BallManager::Instance().SelectBall(B::Ball7, false);
    BallManager::Instance().SetupBallEffect(ball);
    Step();
    EXPECT_EQ(sprite->sprite, "Images/Balls/ic_ball_7");
    EXPECT_EQ(ChildNames(ball), (std::vector<std::string>{"Shadow"}));
    // One for each dressing: fire, purple and the plain ball, which gets no effect but still
    // reaches SetupFailParticle.
    EXPECT_EQ(probe->dressed, 3);

    BallManager::SetBallEffect(nullptr, B::Ball_Fire);  // nothing to dress
}

TEST_F(BallDressingTest, OnlyTheFireBallsHaveAFailBurst) {
    struct Row {
        B type;
        const char* burst;
    } rows[] = {{B::Ball, ""},
                {B::Ball5, ""},
                {B::Ball_Fire, "Prefabs/BallEffect/BallFailParticle_Fire"},
                {B::Ball_Fire_Purple, "Prefabs/BallEffect/BallFailParticle_Fire_Purple"}};
    for (const Row& row : rows) {
        // getFailParticle answers for the ball in use, so each row has to be selected before it is
        // checked. Selecting a type already in use returns early and leaves the answer the same.
        BallManager::Instance().SelectBall(row.type, false);
        EXPECT_EQ(BallManager::Instance().getFailParticle(), row.burst) << *BallTypeName(row.type);
        // An empty path means there is no burst to make. For the fire balls the path must also
        // lead to a template with a particle system somewhere in its tree.
        if (*row.burst) {
            GameObject* burst = Instantiate(row.burst);
            ASSERT_NE(burst, nullptr);
            EXPECT_NE(burst->GetComponentInChildren<ParticleSystem>(), nullptr);
        }
    }
}

TEST_F(BallDressingTest, AFireBallInADialogDrawsInLayersAboveTheContainer) {
    GameObject* holder = GameObject::Create("Holder");
    auto* container = holder->AddComponent<BallEffectContainer>();
    // A plain ball has no effect template, so AddEffect returns before it makes a body or touches
    // the layers.
    container->AddEffect(B::Ball14);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_FALSE(container->ballEffect);

    container->AddEffect(B::Ball_Fire);
    GameObject* effect = container->ballEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &holder->transform());
    GameObject* body = Child(effect, "BallBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->sprite, "Images/Balls/BallEffect/fireball");
    EXPECT_EQ(body->transform().localScale(), (Vec3{100, 100, 100}));
    // The base is the default 10 here: trail 11, body and fire 12, glow 13, sparks 14.
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->sortingOrder, 12);
    ASSERT_TRUE(container->fireParticle && container->glowParticle && container->sparksParticle &&
                container->trailRenderer);
    EXPECT_EQ(container->trailRenderer->sortingOrder, 11);
    EXPECT_EQ(container->fireParticle->sortingOrder, 12);
    EXPECT_EQ(container->glowParticle->sortingOrder, 13);
    EXPECT_EQ(container->sparksParticle->sortingOrder, 14);
    // The trail is hidden only for local particles or a paused dialog, and neither is set in this
    // test.
    EXPECT_TRUE(container->trailRenderer->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(BallDressingTest, ContainerSettingsScaleTheEffectAndKeepItsParticlesLocal) {
    GameObject* holder = GameObject::Create("Holder");
    auto* container = holder->AddComponent<BallEffectContainer>();
    // The settings have to be in place before AddEffect, which applies them once; a later change
    // of base layer or scale would not reach the parts.
    container->baseLayerOrder = 30;
    container->scale = 1.5f;
    container->isParticleLocal = true;
    container->AddEffect(B::Ball_Fire_Purple);
    ASSERT_TRUE(container->ballEffect && container->glowParticle && container->trailRenderer);
    Vec3 s{1.5f, 1.5f, 1.5f};
    EXPECT_EQ(container->ballEffect->transform().localScale(), s);
    EXPECT_EQ(container->glowParticle->transform().localScale(), s);
    EXPECT_EQ(container->sparksParticle->transform().localScale(), s);
    EXPECT_EQ(container->trailRenderer->transform().localScale(), s);
    // Sparks lie four layers above the base, so a base of 30 gives 34.
    EXPECT_EQ(container->sparksParticle->sortingOrder, 34);
    for (ParticleSystem* p : {container->fireParticle.Get(), container->glowParticle.Get(),
                              container->sparksParticle.Get()})
        EXPECT_EQ(p->simulationSpace, ParticleSystemSimulationSpace::Local);
    EXPECT_FALSE(container->trailRenderer->gameObject()->activeSelf());
}

TEST_F(BallDressingTest, InAPausedDialogTheFlamesShowAndMoveWhileTimeStandsStill) {
    // With game time stopped, whatever still moves below must be running on real time. The scale
    // is put back to 1 at the end.
    Time::SetTimeScale(0);
    GameObject* holder = GameObject::Create("Holder");
    auto* container = holder->AddComponent<BallEffectContainer>();
    container->isInPausedDialog = true;
    container->AddEffect(B::Ball_Fire);
    GameObject* effect = container->ballEffect.Get();
    ASSERT_NE(effect, nullptr);
    // AddEffect hides the effect until a real-time timer of 0.01 seconds fires, which the step of
    // 0.1 seconds below covers.
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(container->trailRenderer->gameObject()->activeSelf());

    StepSeconds(0.1f);
    EXPECT_TRUE(effect->activeSelf());
    ParticleSystem* fire = container->fireParticle.Get();
    float before = fire->time();
    StepSeconds(0.3f);
    EXPECT_GT(fire->particleCount(), 0);
    // The particle clock may wrap at the end of its duration, which would make the plain
    // difference negative. Adding one duration before fmod undoes that: with a duration of 1,
    // going from 0.9 to 0.2 gives 0.3.
    EXPECT_NEAR(std::fmod(fire->time() - before + fire->duration, fire->duration), 0.3f, 0.05f);
    // Glow hangs under the fire: one real step each, not two.
    EXPECT_NEAR(container->glowParticle->time(), fire->time(), 0.05f);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace bm
