// The props of story levels and the goal star react to the win announced on the bus, all of
// them to the same announcement, and only once it comes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/objects/target_star.h"
#include "level/story/hi_fi.h"
#include "level/story/stickman_guide_anim.h"
#include "level/story/stickman_props.h"
#include "level/story/zzz_fade_loop.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// The props are built by hand on bare objects, without loading a level; the fixture lends its
// clock of 0.02 s steps.
class StoryPropsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Must follow the base SetUp, which chooses tests/assets and would otherwise override
        // this.
        UseAssets(SourceDir() / "assets");
    }
    static GameObject* Make(const char* name, bool active = true) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(active);
        return o;
    }
    // Sends the event directly, so no level has to be played to a win.
    static void Win() { Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_STAR_WIN); }
};

TEST_F(StoryPropsTest, TheStickmenOfALevelAllReactToOneWinAndNotBefore) {
    GameObject* hitGuy = Make("Hit");
    GameObject* hat = Make("Hat");
    auto* hit = hitGuy->AddComponent<StickmanHit>();
    // The empty second entry checks that a lost object in the list is skipped.
    hit->disableOnHitObjects = {hat, Weak<GameObject>()};

    GameObject* scared = Make("Scared");
    auto* scaredSprite = scared->AddComponent<SpriteRenderer>();
    scaredSprite->sprite = "Images/stickman_calm";
    // Inactive from the start, so that being switched on by the win can be seen.
    GameObject* sweat = Make("Sweat", false);
    GameObject* smile = Make("Smile");
    auto* frighten = scared->AddComponent<StickmanFrighten>();
    frighten->spriteRenderer = scaredSprite;
    frighten->frightenSprite = "Images/stickman_scared";
    frighten->activeOnFinish = {sweat};
    frighten->disableOnFinish = {smile};

    GameObject* sleeper = Make("Sleeper");
    auto* sleeperSprite = sleeper->AddComponent<SpriteRenderer>();
    sleeperSprite->sprite = "Images/stickman_sleep";
    GameObject* zzz = Make("Zzz");
    GameObject* bubble = Make("Bubble", false);
    auto* sleeping = sleeper->AddComponent<StickmanSleeping>();
    sleeping->spriteRenderer = sleeperSprite;
    sleeping->wakeUpSprite = "Images/stickman_awake";
    sleeping->hideOnFinish = {zzz};
    sleeping->activeOnFinish = {bubble};
    // The props add their listeners in Start, so the clock has to run before Win; the longer run
    // also shows that time alone changes nothing.
    Steps(5);

    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(scaredSprite->sprite, "Images/stickman_calm");
    Win();
    // No step in between: the listeners run inside the dispatch.
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(scaredSprite->sprite, "Images/stickman_scared");
    EXPECT_TRUE(sweat->activeSelf());
    EXPECT_FALSE(smile->activeSelf());
    EXPECT_FALSE(zzz->activeSelf());
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(sleeperSprite->sprite, "Images/stickman_sleep") << "it wakes a moment later";
    // Six steps, just past the 0.1 s wake-up delay.
    StepsFor(0.12f);
    EXPECT_EQ(sleeperSprite->sprite, "Images/stickman_awake");

    // Gone props hear nothing more.
    Destroy(hitGuy);
    Steps(1);
    // The first win hid the hat; shown again, it would be hidden by a listener that outlived its
    // prop.
    hat->SetActive(true);
    Win();
    // The second event is the one StickmanHit adds through Listen, which must be gone too.
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_ENDING);
    EXPECT_TRUE(hat->activeSelf());
}

TEST_F(StoryPropsTest, TheSpeakerBeatsUntilTheWinThenFreezesGrayWithItsLightOut) {
    GameObject* speaker = Make("HiFi");
    GameObject* body = Make("Box");
    auto* boxShape = body->AddComponent<ShapeRenderer>();
    GameObject* big = Make("Big");
    GameObject* light = Make("Light");
    auto* hifi = speaker->AddComponent<HiFi>();
    hifi->box = boxShape;
    hifi->bigCircle = big;
    hifi->lightTransform = light;
    Steps(1);
    EXPECT_TRUE(hifi->IsBeating());
    float largest = 0;
    Time::SetTimeScale(0);  // the beat runs on real time
    // Ten steps cover 0.2 s; the peak is kept, as a single sample could miss it.
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        largest = std::max(largest, light->transform().localScale().x);
    }
    Time::SetTimeScale(1);
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.4f + 1e-4f);

    Win();
    EXPECT_FALSE(hifi->IsBeating());
    EXPECT_FALSE(light->activeSelf());
    EXPECT_LT(boxShape->fillColor.r, 1);
    // Equal red and green below 1 stand for gray; blue isn't checked.
    EXPECT_EQ(boxShape->fillColor.r, boxShape->fillColor.g);
    Vec3 frozen = big->transform().localScale();
    Vec3 where = speaker->transform().localPosition();
    // 0.4 s more, in which a beat still running would change the scale or the position.
    Steps(20);
    EXPECT_EQ(big->transform().localScale(), frozen);
    EXPECT_EQ(speaker->transform().localPosition(), where);
}

TEST_F(StoryPropsTest, TheGoalStarFliesUpOnAScreenCanvasAndTheGoalHides) {
    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* goal = Make("Target");
    auto* star = goal->AddComponent<TargetStar>();
    // Read from the assets folder chosen in SetUp.
    star->starCanvasPrefab = "Prefabs/StarCanvas";
    Steps(1);
    Win();
    EXPECT_FALSE(goal->activeSelf());
    GameObject* flying = GameObject::Find("StarCanvas");
    // Fatal, as the next line uses the pointer.
    ASSERT_NE(flying, nullptr);
    UiImage* image = flying->GetComponent<StarCanvas>()->Star.Get();
    ASSERT_NE(image, nullptr);
    float startY = image->transform().position().y;
    Time::SetTimeScale(0);  // it flies on real time
    // 55 steps at time scale 0, by which the star must have finished: faded out, and grown to 1.2.
    StepsFor(1.1f);
    Time::SetTimeScale(1);
    EXPECT_GT(image->transform().position().y, startY);
    EXPECT_NEAR(image->color.a, 0, 1e-4f);
    EXPECT_NEAR(image->transform().localScale().x, 1.2f, 1e-4f);

    // A goal with its own star effect keeps showing.
    GameObject* other = Make("Target2");
    auto* withEffect = other->AddComponent<TargetStar>();
    // This goal is given an effect object and no canvas prefab.
    withEffect->effectGameObj = Make("StarEffect_Halo");
    Steps(1);
    Win();
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(StoryPropsTest, TheZzzRiseGrowAndFadeInAndOutOverAndOver) {
    GameObject* zzz = Make("Zzz");
    zzz->transform().SetPosition({1, 2, 0});
    auto* sprite = zzz->AddComponent<SpriteRenderer>();
    zzz->AddComponent<ZzzFadeLoop>();
    Steps(1);
    EXPECT_EQ(sprite->color.a, 0) << "unseen at first";
    // 0.32 s in all, still within the 0.4 s wait that opens a round.
    StepsFor(0.3f);
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(zzz->transform().localScale().x, 1);
    StepsFor(0.44f);  // 0.76 s: nearly faded in, the fade out comes at 0.796 s
    // The fade in has run about 0.36 of its 0.396 s. A linear fade would stand near 0.91, outside
    // the tolerance, so this check leans on the tween's default ease.
    EXPECT_NEAR(sprite->color.a, 1, 0.05f);
    EXPECT_GT(zzz->transform().position().y, 2.2f);
    StepsFor(0.82f);  // 1.58 s: faded out again, risen and grown
    EXPECT_LT(sprite->color.a, 0.05f);
    EXPECT_NEAR(zzz->transform().position().y, 3, 0.05f);
    EXPECT_NEAR(zzz->transform().localScale().x, 2, 0.05f);
    // 1.78 s in all: a round lasts 1.6 s, so the second is 0.18 s old and still waiting.
    StepsFor(0.2f);  // the next round starts over from where it began
    EXPECT_LT(zzz->transform().localScale().x, 1.2f);
    EXPECT_LT(zzz->transform().position().y, 2.2f);
    EXPECT_EQ(sprite->color.a, 0);
}

TEST_F(StoryPropsTest, TheDrawingHintFadesInAndGoesAfterTenSecondsOrAtTheFirstStroke) {
    auto make = [](const char* name) {
        GameObject* root = Make(name);
        GameObject* text = Make("Text");
        GameObject* image = Make("Image");
        text->transform().SetParent(&root->transform());
        image->transform().SetParent(&root->transform());
        auto* anim = root->AddComponent<StickmanGuideAnim>();
        anim->guideText = text->AddComponent<Text>();
        anim->guideImage = image->AddComponent<UiImage>();
        return anim;
    };
    // Weak, so that it turns false once the object is destroyed.
    Weak<StickmanGuideAnim> early = make("Early");
    Steps(1);
    EXPECT_EQ(early->guideText->color.a, 0);
    StepsFor(0.3f);
    Reg::Get().OnStickGuideStop.Invoke();  // a stroke within its first 0.5 s
    // Gives the destruction one step to take effect.
    Steps(1);
    EXPECT_FALSE(early) << "gone before it ever showed";

    Weak<StickmanGuideAnim> hint = make("Hint");
    Steps(1);
    Text* text = hint->guideText.Get();
    UiImage* image = hint->guideImage.Get();
    // About 1.37 s in all, past the end of the fade in at 0.5 + 0.8 = 1.3 s.
    StepsFor(1.35f);
    EXPECT_NEAR(text->color.a, 1, 0.01f);
    EXPECT_NEAR(image->color.a, 1, 0.01f);
    // About 11.37 s in all: the fade out began at 11.3 s and takes 0.8 s.
    StepsFor(10);
    // Checked first, since text is a raw pointer that dies with the hint.
    ASSERT_TRUE(hint);
    EXPECT_GT(text->color.a, 0.5f) << "still fading out";
    StepsFor(0.8f);  // 12.1 s after the start
    EXPECT_FALSE(hint);
    Reg::Get().OnStickGuideStop.Invoke();  // nothing left listening
}

}  // namespace
}  // namespace bm
