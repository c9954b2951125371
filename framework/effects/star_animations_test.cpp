// The goal star's pop-in, its endless bob on real time, and its win on game time.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "framework/effects/star_animations.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Builds a goal star from an inline template with a chosen set of children, then steps time and
// compares scales, positions and active flags with the expected timeline. Setting the time scale
// to 0 separates the parts on game time, the pop-in and the win, from the bob, which goes on.
// TearDown restores the time scale, so a test that ends paused doesn't freeze the next one.
class StarAnimationsTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        FrameworkFixture::TearDown();
    }

    // A goal effect at (1, 2) with the children named.
    GameObject* Star(std::initializer_list<const char*> children) {
        nlohmann::json kids = nlohmann::json::array();
        for (std::string name : children) {
            nlohmann::json c = {{"name", name}};
            // Only the sparks get a particle system: silent until played, with no steady rate and
            // a single burst.
            if (name == "WinEffect")
                c["components"] = {{{"type", "ParticleSystem"},
                                    {"playOnAwake", false},
                                    {"rateOverTime", 0},
                                    {"bursts", {{0, 10}}}}};
            else
                c["components"] = {{{"type", "SpriteRenderer"}}};
            kids.push_back(c);
        }
        return Templates::Instantiate(Template{"test",
                                               {{"name", "StarEffect"},
                                                {"transform", {{"position", {1, 2}}}},
                                                {"components", {{{"type", "StarAnimations"}}}},
                                                {"children", kids}}});
    }
    // Reading x is enough, as the tests expect x and y to scale alike.
    static float Scale(GameObject* o) { return o->transform().localScale().x; }
    static GameObject* Child(GameObject* o, const char* name) {
        return o->transform().Find(name)->gameObject();
    }
};

TEST_F(StarAnimationsTest, PopsInOnGameTimeThenBobsForeverOnRealTime) {
    GameObject* star = Star({"Star"});
    Step();
    EXPECT_FLOAT_EQ(Scale(star), 0.1f) << "small at once";

    // The pop-in waits with the game.
    Time::SetTimeScale(0);
    // Longer than the 0.3 s delay and 0.5 s growth together, so any progress while paused would
    // show.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Scale(star), 0.1f);
    Time::SetTimeScale(1);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(star), 0.1f) << "0.3 s before it grows";
    // 0.25 + 0.57 = 0.82 s, just past the pop-in's end at 0.8 s; the bob has barely begun, which
    // the tolerance allows for.
    StepSeconds(0.57f);
    EXPECT_NEAR(Scale(star), 1, 0.01f);
    EXPECT_NEAR(star->transform().position().y, 2, 0.01f);

    // The bob runs under a paused dialog: up 0.16 and 1.1 large, then back, 2.4 s a cycle.
    Time::SetTimeScale(0);
    // Half a cycle, which puts the star at the top of its bob.
    StepSeconds(1.2f);
    EXPECT_NEAR(Scale(star), 1.1f, 0.01f);
    EXPECT_NEAR(star->transform().position().y, 2.16f, 0.01f);
    EXPECT_NEAR(star->transform().position().x, 1, 1e-4f);
    StepSeconds(1.2f);
    EXPECT_NEAR(Scale(star), 1, 0.01f);
    EXPECT_NEAR(star->transform().position().y, 2, 0.01f);
    // Six whole cycles and a half end at the top again.
    StepSeconds(6 * 2.4f + 1.2f);
    EXPECT_NEAR(star->transform().position().y, 2.16f, 0.02f) << "still going";
}

TEST_F(StarAnimationsTest, WinShrinksTheStarFlaresTheLightsBurstsAndHidesAt045s) {
    GameObject* effect = Star({"LightCircle", "LightCenter", "Star", "WinEffect"});
    Step();
    StepSeconds(1);  // popped in, bobbing
    GameObject* star = Child(effect, "Star");
    GameObject* circle = Child(effect, "LightCircle");
    GameObject* center = Child(effect, "LightCenter");
    auto* sparks = Child(effect, "WinEffect")->GetComponent<ParticleSystem>();
    // Makes sure that sparks seen later come from the win.
    ASSERT_FALSE(sparks->isPlaying());

    effect->GetComponent<StarAnimations>()->WinAnim();
    // On game time: a paused game holds it.
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    // The child's own local scale stays at exactly 1 even though its parent goes on bobbing.
    EXPECT_FLOAT_EQ(Scale(star), 1);
    EXPECT_FALSE(sparks->isPlaying());
    Time::SetTimeScale(1);

    StepSeconds(0.05f);
    EXPECT_TRUE(sparks->isEmitting()) << "the sparks start at 0.02 s";
    EXPECT_LT(Scale(star), 1);
    // 0.22 s into the win: the star's 0.2 s shrink is over and the flare is only 0.02 s old.
    StepSeconds(0.17f);
    EXPECT_NEAR(Scale(star), 0, 0.01f) << "the star is gone at 0.2 s";
    EXPECT_LT(Scale(circle), 1.8f);
    // Just short of the hiding at 0.45 s, so the star is still active though shrunk to nothing.
    StepSeconds(0.2f);  // 0.42 s
    EXPECT_TRUE(star->activeSelf());
    EXPECT_GT(Scale(circle), 1.6f);
    StepSeconds(0.05f);  // 0.47 s
    EXPECT_FALSE(star->activeSelf());
    EXPECT_FALSE(circle->activeSelf());
    EXPECT_FALSE(center->activeSelf());
    // Tweened values can still be read on a hidden object, so the flare's final size and alpha are
    // checked here.
    EXPECT_NEAR(Scale(circle), 1.8f, 0.01f);
    EXPECT_NEAR(circle->GetComponent<SpriteRenderer>()->color.a, 0.2f, 0.01f);
    EXPECT_NEAR(Scale(center), 1.5f, 0.01f);
    EXPECT_TRUE(sparks->gameObject()->activeSelf()) << "the sparks fly on";

    // The sparks stop 1.8 s after they began; the bob is not stopped by the win.
    float before = Scale(effect);
    // 0.47 + 1.3 = 1.77 s, short of the stop at 1.82 s; the next step goes past it.
    StepSeconds(1.3f);  // 1.77 s
    EXPECT_TRUE(sparks->isEmitting());
    StepSeconds(0.1f);  // 1.87 s
    EXPECT_FALSE(sparks->isEmitting());
    // The readings lie 1.4 s apart in a 2.4 s cycle, the first near the top of the bob and the
    // second early in the next round.
    EXPECT_NE(Scale(effect), before);
}

TEST_F(StarAnimationsTest, AWinWithMissingChildrenIsLoggedAndPlaysWhatThereIs) {
    GameObject* effect = Star({"Star"});
    Step();
    StepSeconds(1);
    effect->GetComponent<StarAnimations>()->WinAnim();
    // Each missing child's name must turn up in the log.
    for (const char* missing : {"LightCircle", "LightCenter", "WinEffect"})
        EXPECT_TRUE(Logged(missing)) << missing;
    StepSeconds(0.5f);
    // The hiding step is added whichever children exist, so the one present is still switched off.
    EXPECT_FALSE(Child(effect, "Star")->activeSelf()) << "hidden at the end all the same";

    // A star without any child still ends quietly.
    GameObject* bare = Star({});
    Step();
    bare->GetComponent<StarAnimations>()->WinAnim();
    StepSeconds(0.5f);
    // The win hides only children, so the root object stays active.
    EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
}  // namespace bm
