/*
 * Tests the animator through a real prefab: each test writes JSON to a temporary folder,
 * instantiates it, steps the engine by a fixed time and looks at the resulting state, scale,
 * colour or sprite. The last test feeds in broken definitions and looks for the logged message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

// Idle loops over 2 s, Win plays once for 0.5 s on the child "Light", and Dance loops its three
// frames every 0.3 s. The expected numbers in the tests follow from these lengths.
constexpr const char* kStar = R"({"name": "Star",
  "components": [{"type": "SpriteRenderer"},
    {"type": "Animator", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "loop": true,
        "tracks": [{"property": "scale", "keys": [[0, 1], [1, 2], [2, 1]]}]},
       {"name": "Win",
        "tracks": [{"path": "Light", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
                   {"path": "Light", "property": "active", "keys": [[0, true], [0.4, false]]}]},
       {"name": "Dance", "loop": true, "frames": ["Images/a", "Images/b", "Images/c"], "fps": 10}
     ],
     "transitions": [
       {"from": "Idle", "to": "Win", "trigger": "win"},
       {"from": "Any", "to": "Dance", "bool": "dancing", "value": true},
       {"from": "Dance", "to": "Idle", "bool": "dancing", "value": false}
     ]}],
  "children": [{"name": "Light", "components": [{"type": "SpriteRenderer"}]}]})";

class AnimatorTest : public EngineFixture {
public:
    // A power of two, so the step is exact in binary and adding steps brings no rounding drift.
    static constexpr float kDt = 1.0f / 64;
    // Rounds to whole steps: 0.5 s is 32 steps, while 0.15 s is 9.6 and becomes 10, or 0.15625 s.
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f), kDt); }

protected:
    // Writes the same prefab file on each call, so one test can try several definitions. The
    // result is null when the prefab is refused.
    GameObject* Make(const std::string& json) {
        UseAssets(TempDir());
        std::filesystem::create_directories(TempDir() / "Prefabs");
        std::ofstream(TempDir() / "Prefabs/Thing.json") << json;
        return Instantiate("Prefabs/Thing");
    }
};

TEST_F(AnimatorTest, TriggerMovesToItsStateAndTheStateFinishes) {
    GameObject* star = Make(kStar);
    ASSERT_NE(nullptr, star);
    auto* animator = star->GetComponent<Animator>();
    auto* light = star->FindChild("Light")->GetComponent<SpriteRenderer>();
    EXPECT_EQ("Idle", animator->currentState());
    Seconds(0.5f);
    EXPECT_NEAR(1.5f, star->transform().localScale().x, 1e-3);  // halfway up its first key
    animator->SetTrigger("win");
    Step(1, kDt);
    EXPECT_TRUE(animator->IsInState("Win"));
    Seconds(0.25f);
    // The tolerance requires the step that entered Win to leave it at time 0, since one extra step
    // would add 0.031 to alpha.
    EXPECT_NEAR(0.5f, light->color.a, 1e-3);
    EXPECT_FALSE(animator->IsStateFinished());
    Seconds(0.25f);
    EXPECT_TRUE(animator->IsStateFinished());
    // The active track switched the light off at 0.4 s.
    EXPECT_FALSE(light->gameObject()->activeSelf());
    // The trigger was used up: playing Idle again does not jump back to Win.
    animator->Play("Idle");
    Seconds(0.1f);
    EXPECT_EQ("Idle", animator->currentState());
}

TEST_F(AnimatorTest, BoolsAndSpriteFramesAndSpeed) {
    GameObject* star = Make(kStar);
    auto* animator = star->GetComponent<Animator>();
    auto* sprite = star->GetComponent<SpriteRenderer>();
    Step(1, kDt);
    animator->SetBool("dancing", true);
    Step(1, kDt);
    EXPECT_EQ("Dance", animator->currentState());
    EXPECT_EQ("Images/a", sprite->sprite);
    Seconds(0.15f);
    // About 0.156 s into the clip, within the second frame's 0.1 to 0.2 s.
    EXPECT_EQ("Images/b", sprite->sprite);
    Seconds(0.2f);
    // 23 steps make about 0.36 s, which is 0.06 s into the second pass.
    EXPECT_EQ("Images/a", sprite->sprite);  // the frames loop every 0.3 s
    Seconds(1);
    EXPECT_EQ("Dance", animator->currentState());  // Any does not re-enter the state it is in
    animator->SetBool("dancing", false);
    Step(1, kDt);
    EXPECT_EQ("Idle", animator->currentState());
    animator->speed = 2;
    animator->SetTrigger("win");
    Step(1, kDt);
    Seconds(0.25f);
    // At speed 2, 0.25 s of game time covers Win's whole 0.5 s.
    EXPECT_TRUE(animator->IsStateFinished());
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTimeStands) {
    GameObject* a = Make(kStar);
    // A second copy of the prefab Make just wrote, so the two differ only in their clock.
    GameObject* b = Instantiate("Prefabs/Thing");
    b->GetComponent<Animator>()->unscaledTime = true;
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(1, a->transform().localScale().x);
    // The tolerance leaves room for one step, which is worth about 0.016 here.
    EXPECT_NEAR(1.5f, b->transform().localScale().x, 0.02f);
}

TEST_F(AnimatorTest, BadStateMachinesAreRefused) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The last case shows that a single number is not spread over both axes for position, as it is
    // for scale. Its message leaves out the leading place.
    const Case cases[] = {
        {R"({"type": "Animator", "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "B", "trigger": "t"}]})",
         "transitions: 0: to: no state \"B\""},
        {R"({"type": "Animator", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "transitions: 0: needs a trigger, a bool or an exitTime"},
        {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"property": "size", "keys": [[0, 1]]}]}]})",
         "states: 0: tracks/0: unknown property \"size\""},
        {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1]]}]}]})",
         "expected 2 value(s) after the time"},
    };
    for (const Case& c : cases) {
        // Otherwise a message from an earlier case could satisfy this one.
        ClearLogs();
        EXPECT_EQ(nullptr, Make(std::string(R"({"name": "X", "components": [)") + c.json + "]}"));
        EXPECT_TRUE(Logged(c.message)) << c.message << "\n" << (logs().empty() ? "" : logs()[0]);
    }
}

}  // namespace
}  // namespace bm
