// The line painter on the test level, driven by scripted touches: the line it builds, the ink it
// charges, the limits it keeps, the world it wakes, and strokes that meet solids, the HUD or the
// end of the attempt.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "framework/dialogs/toast.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/sensitive_zone.h"
#include "level/quillarc_painter.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// Touches are given in world units and go through the real input, so each test runs painter,
// controller and physics together. A step follows each touch event, because the painter reads the
// finger once a step: two moves without a step between them would give one point.
class PainterTest : public LevelFixture {
protected:
    // The level's limits are part of the configuration, so the data is started with them before
    // the level is opened.
    void Open(const LevelSpec& spec = {}) {
        StartData(Config(1, spec));
        OpenLevel();
        ASSERT_NE(QuillarcPainter::Instance(), nullptr);
        ASSERT_NE(GameController::Instance(), nullptr);
    }
    static LevelSpec InkLimit(int ink) {
        LevelSpec spec;
        spec.ink = ink;
        return spec;
    }
    static LevelSpec LinesLimit(int lines) {
        LevelSpec spec;
        spec.lines = lines;
        return spec;
    }
    // The instance is looked up at each call, so no test keeps a reference to a painter from an
    // earlier level.
    static QuillarcPainter& Painter() { return *QuillarcPainter::Instance(); }
    static GameController& Controller() { return *GameController::Instance(); }
    static std::vector<GameObject*> Lines() { return GameObject::FindGameObjectsWithTag("Line"); }
    // Gives the colliders in the order they were drawn, since each new segment is added as a child
    // of the line. Other children are passed over by name.
    static std::vector<BoxCollider2D*> Segments(GameObject* line) {
        std::vector<BoxCollider2D*> out;
        for (Transform* child : line->transform().children())
            if (child->gameObject()->name() == "Segment")
                out.push_back(child->gameObject()->GetComponent<BoxCollider2D>());
        return out;
    }
    // An empty text stands for no toast at all, so comparing with "" checks that nothing was said.
    static std::string ToastText() {
        GameObject* toast = GameObject::Find("Toast");
        if (!toast) return "";
        Toast* t = toast->GetComponent<Toast>();
        return t && t->toastText ? t->toastText->text : "";
    }
    static std::string HudText(const char* path) {
        GameObject* o = GameObject::Find(std::string("LevelUI/NavBar/") + path);
        // A missing node gives a text no label would show, so a failed comparison tells it apart
        // from an empty label.
        return o ? o->GetComponent<Text>()->text : "<missing>";
    }
};

TEST_F(PainterTest, AMoveFromOriginToOneOneMakesOneDiagonalSegment) {
    Open();
    DownAt({0, 0});
    Steps(1);
    // One move from (0, 0) to (1, 1): the box is as long as the way, the square root of 2, lies at
    // the middle (0.5, 0.5) and is turned by 45 degrees.
    MoveTo({1, 1});
    Steps(1);
    ASSERT_EQ(Lines().size(), 1u);
    GameObject* line = Lines()[0];
    EXPECT_EQ(line->name(), "Line");
    EXPECT_FLOAT_EQ(line->transform().position().z, 1);
    auto segments = Segments(line);
    ASSERT_EQ(segments.size(), 1u);
    BoxCollider2D* box = segments[0];
    EXPECT_NEAR(box->size().x, 1.41421f, 1e-4);
    EXPECT_NEAR(box->size().y, 0.1f, 1e-6);
    EXPECT_NEAR(box->transform().position().x, 0.5f, 1e-5);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 1e-5);
    EXPECT_NEAR(box->transform().rotation(), 45, 1e-3);
    EXPECT_FALSE(box->enabled()) << "segments stay off while the stroke is drawn";
    Rigidbody2D* body = line->GetComponent<Rigidbody2D>();
    // While it is being drawn the line has no gravity and its body sleeps, so it can neither fall
    // nor push anything.
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    EXPECT_TRUE(body->IsSleeping());
    auto* renderer = line->GetComponent<LineRenderer>();
    // The renderer has one point more than the line has segments: the press gives the first and
    // each accepted move another.
    EXPECT_EQ(renderer->positionCount(), 2);
    EXPECT_FLOAT_EQ(renderer->startWidth, 0.1f);
    EXPECT_EQ(renderer->sortingOrder, 4);

    // Lifting the finger turns the drawing into a solid: the colliders go on, the body gets its
    // mass and gravity and wakes up.
    UpAt({1, 1});
    Steps(1);
    EXPECT_TRUE(box->enabled());
    // The mass equals the length of the line in world units.
    EXPECT_NEAR(body->mass(), 1.41421f, 1e-4);
    EXPECT_FLOAT_EQ(body->gravityScale(), 1) << "the line takes the ball's gravity";
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(Controller().usedPens, 1);
}

TEST_F(PainterTest, SegmentAnglesFollowTheDirectionOfTheMove) {
    // The angle comes from the slope and stays between -90 and 90 degrees. A box looks the same
    // after half a turn, so (-1, 1) and (1, -1) both give -45, and (-1.5, -1.5) gives 45 and not
    // -135.
    struct Case {
        Vec2 to;
        float angle;
    };
    const Case cases[] = {{{1.2f, 0}, 0}, {{0, 1.2f}, 90},      {{-1, 1}, -45},
                          {{1, -1}, -45}, {{-1.5f, -1.5f}, 45}, {{0.6f, 1.039230f}, 60}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // The stroke begins at (0, -2) and its end is shifted by the same 2, so the direction is
        // still that of the case.
        Stroke({{0, -2}, {c.to.x, c.to.y - 2}});
        GameObject* line = Lines().back();
        ASSERT_EQ(Segments(line).size(), 1u);
        EXPECT_NEAR(Segments(line)[0]->transform().rotation(), c.angle, 1e-3);
        // The line is removed so that the next case finds its own one; the step lets the removal
        // take effect.
        Controller().EraseLines();
        Steps(1);
    }
}

TEST_F(PainterTest, InkIsChargedPerWholeTenthAndLeftoversAreDropped) {
    struct Case {
        std::vector<Vec2> points;
        int ink;
    };
    // Lengths 0.35 | 0.06 + 0.06 | 0.05 + 0.04 | 0.25 + 0.25 (leftovers carry within a stroke).
    const std::vector<Case> cases = {
        {{{0, 0}, {0.35f, 0}}, 3},
        {{{0, 0}, {0.06f, 0}, {0.12f, 0}}, 1},
        {{{0, 0}, {0.05f, 0}, {0.09f, 0}}, 0},
        {{{0, 0}, {0.25f, 0}, {0.5f, 0}}, 5},
    };
    Open();
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ink);
        DownAt(c.points[0]);
        Steps(1);
        // A step for each point keeps the moves apart, so that leftovers can build up between
        // them.
        for (size_t i = 1; i < c.points.size(); ++i) {
            MoveTo(c.points[i]);
            Steps(1);
        }
        UpAt(c.points.back());
        Steps(1);
        // The expected sums are 3, 4, 4 and 9, as erasing a line gives no ink back. Were the
        // leftovers kept from stroke to stroke, the third case would be charged: 0.05 + 0.12
        // leaves 0.07, and another 0.09 makes a whole tenth.
        total += c.ink;
        EXPECT_EQ(Controller().inkUsed, total);
        EXPECT_FLOAT_EQ(Painter().totalConsumedInk(), static_cast<float>(total));
        Controller().EraseLines();
        Steps(1);
    }
}

TEST_F(PainterTest, TheInkLimitEndsTheStrokeAndRefusesTheNextPress) {
    Open(InkLimit(10));
    EXPECT_EQ(HudText("InkLimited/Number"), "10ml");
    // The bar shows the ink counter in place of the star progress when the level has an ink limit.
    EXPECT_TRUE(GameObject::Find("LevelUI/NavBar/InkLimited"));
    EXPECT_FALSE(GameObject::Find("LevelUI/NavBar/StarProgress"));
    DownAt({0, 0});
    Steps(1);
    MoveTo({0.35f, 0});
    Steps(1);
    // 0.35 is charged as 3 units, so 7 of the 10 remain, and 0.05 is carried to the next move.
    EXPECT_EQ(HudText("InkLimited/Number"), "7ml");
    // Then 0.33 a move: the 0.05 left over makes 0.38 (3 units), then 0.41 (4 units).
    MoveTo({0.68f, 0});
    Steps(1);
    EXPECT_EQ(HudText("InkLimited/Number"), "4ml");
    MoveTo({1.01f, 0});
    Steps(1);
    // 3 + 3 + 4 = 10 units are used, which is the limit exactly.
    EXPECT_EQ(HudText("InkLimited/Number"), "0ml");
    EXPECT_TRUE(Painter().isPainting()) << "at the limit, not past it";
    // The 0.01 carried over and 0.33 make 0.34, another 3 units.
    MoveTo({1.34f, 0});  // 13 units: past the limit
    Steps(1);
    EXPECT_FALSE(Painter().isPainting()) << "the stroke ends at the segment that passes the limit";
    EXPECT_EQ(Controller().limitedUsedInk, 13);
    // 13 of 10 units are used, but the display stops at zero.
    EXPECT_EQ(HudText("InkLimited/Number"), "0ml");
    ASSERT_EQ(Lines().size(), 1u);
    // The segment that passed the limit is kept, so the line has all four moves.
    EXPECT_EQ(Segments(Lines()[0]).size(), 4u);
    EXPECT_TRUE(Segments(Lines()[0])[0]->enabled()) << "the line woke";
    // The stroke is over already, so lifting the finger must not count the pen a second time.
    UpAt({1.34f, 0});
    Steps(1);
    EXPECT_EQ(Controller().usedPens, 1);

    // This time the limit has been passed, so the press is refused and leaves no line behind.
    Tap({-2, -2});
    EXPECT_EQ(ToastText(), "No more ink");
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(PainterTest, AStrokeMayStillStartAtTheInkLimitAndEndsAtItsFirstCharge) {
    // Being at the limit and being past it are different: a press is refused just when the ink
    // used is greater than the limit.
    Open(InkLimit(3));
    Stroke({{0, 0}, {0.35f, 0}});  // exactly 3: at the limit, not past it
    EXPECT_EQ(Painter().totalConsumedInk(), 3);
    DownAt({-2, -2});
    Steps(1);
    EXPECT_TRUE(Painter().isPainting());
    // A way of 0.2 costs at least one whole unit, which takes the use from 3 to past the limit and
    // ends the stroke.
    MoveTo({-1.8f, -2});
    Steps(1);
    EXPECT_FALSE(Painter().isPainting());
    // The short second line stays in the level although its stroke was cut off.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(PainterTest, TheLinesLimitRefusesTheThirdLine) {
    Open(LinesLimit(2));
    EXPECT_EQ(HudText("LinesLimited/Number"), "x 2");
    // A tap without a move also makes a line, so it uses one of the two.
    Tap({-2, -2});
    EXPECT_EQ(HudText("LinesLimited/Number"), "x 1");
    Stroke({{0, 0}, {0.4f, 0.2f}});
    // A stroke costs one line whatever its length, and the counter is now at zero.
    EXPECT_EQ(HudText("LinesLimited/Number"), "x 0");
    EXPECT_TRUE(Painter().NoMorePens());
    ASSERT_EQ(Lines().size(), 2u);

    Tap({2, -2});
    EXPECT_EQ(ToastText(), "Limit lines number");
    EXPECT_EQ(Lines().size(), 2u);
    // A repeated refusal updates the one toast.
    Tap({2, -3});
    int toasts = 0;
    // The roots are counted because a search by name returns a single object and would not show a
    // second toast.
    for (GameObject* root : World::Get().roots()) toasts += root->name() == "Toast";
    EXPECT_EQ(toasts, 1);
}

TEST_F(PainterTest, ATapAsTheFirstActionWakesTheWorld) {
    Open();
    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    Rigidbody2D* ballBody = ball->MyRigidBody.Get();
    auto* crate = GameObject::Find("Level/Crate")->GetComponent<Rigidbody2D>();
    // Before the first touch nothing moves: the ball has no gravity and its body sleeps.
    EXPECT_FLOAT_EQ(ballBody->gravityScale(), 0);
    EXPECT_TRUE(ballBody->IsSleeping());
    // Frames of a 60 Hz screen: the finger goes down in a frame that runs no physics step.
    DownAt({-2, -2});
    // Step runs single frames here, which are shorter than a physics step. A press and lift that
    // both fall between two physics steps must still be noticed.
    Step(1);
    UpAt({-2, -2});
    Step(1);
    Step(2);
    EXPECT_FLOAT_EQ(ballBody->gravityScale(), 1);
    EXPECT_FALSE(ballBody->IsSleeping());
    EXPECT_FLOAT_EQ(crate->gravityScale(), 1) << "the listed bodies wake with the ball";
    ASSERT_EQ(Lines().size(), 1u);
    GameObject* line = Lines()[0];
    // A tap leaves one point, and with no second point there is no segment to collide with.
    EXPECT_EQ(line->GetComponent<LineRenderer>()->positionCount(), 1);
    EXPECT_TRUE(Segments(line).empty());
    // With a length of 0 the mass cannot come from the length, so a single dot gets a fixed 0.5.
    EXPECT_FLOAT_EQ(line->GetComponent<Rigidbody2D>()->mass(), 0.5f);
    EXPECT_EQ(Controller().usedPens, 1);
    // The controller keeps the bodies of the finished lines in this list, and the tap's dot is
    // entered like a full stroke.
    ASSERT_EQ(Controller().rigid2Line.size(), 1u);
    EXPECT_EQ(Controller().rigid2Line[0].Get(), line->GetComponent<Rigidbody2D>());
}

TEST_F(PainterTest, AStrokeThroughASolidShowsTheGreyLineAndGoesOnFromTheLastPoint) {
    Open();
    DownAt({2, 5});
    Steps(1);
    // The straight way from (2, 5) to (4, 5) meets the block, so the point is not accepted. The
    // grey line shows the refused way from the last good point to the finger.
    MoveTo({4, 5});  // through the block standing at x 3
    Steps(1);
    GameObject* temp = GameObject::Find("TempLine");
    ASSERT_NE(temp, nullptr);
    auto* grey = temp->GetComponent<LineRenderer>();
    EXPECT_EQ(grey->positionCount(), 2);
    EXPECT_EQ(grey->GetPosition(0), (Vec3{2, 5, 0}));
    EXPECT_EQ(grey->GetPosition(1), (Vec3{4, 5, 0}));
    EXPECT_NEAR(grey->startColor.r, 22 / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(grey->startColor.a, 0.5f);
    EXPECT_FALSE(Painter().powderSystem()->isPlaying()) << "the powder stops while blocked";
    // The real line still has just its first point.
    EXPECT_EQ(Painter().line()->positionCount(), 1);

    // The way from (2, 5) to here is free. The line goes on from the last accepted point, and the
    // refused one at (4, 5) leaves no trace in it.
    MoveTo({2.5f, 6.5f});  // around the block
    Steps(1);
    EXPECT_EQ(GameObject::Find("TempLine"), nullptr);
    EXPECT_TRUE(Painter().powderSystem()->isPlaying());
    LineRenderer* line = Painter().line();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (Vec3{2, 5, 0}));
    EXPECT_EQ(line->GetPosition(1), (Vec3{2.5f, 6.5f, 0}));
}

TEST_F(PainterTest, NoStrokeStartsInsideASolidOrOnTheHudBar) {
    Open();
    int starts = 0;
    // The dispatcher needs an object and a member function, so a local struct carries the pointer
    // to the count.
    struct Counter {
        int* n;
        void Count(const AppEvent<>&) { ++*n; }
    } counter{&starts};
    // The magnifying glass is asked for when a stroke starts, so counting this event counts the
    // strokes that were let through.
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_SHOW_MAGNIFY_GLASS, &counter,
                                                &Counter::Count);
    Tap({3, 5});        // inside the block
    Tap({0, 9});        // on the bar
    Tap({4.2f, 7.2f});  // where a hidden floating hint would be
    // Of the three taps the last one alone starts a stroke: the hint's area blocks nothing while
    // the hint is hidden.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Lines().size(), 1u);
    // The hidden container is reached through its parent and then shown, so that the same tap as
    // before is now refused.
    GameObject::Find("LevelUI/NavBar")->FindChild("FloatHintContainer")->SetActive(true);
    Tap({4.2f, 7.2f});
    EXPECT_EQ(starts, 1) << "a shown floating hint protects its area";
    EXPECT_EQ(ToastText(), "") << "refusals on solids and the HUD say nothing";
    // The counter lives on the stack, so it is taken out of the dispatcher before the test
    // returns.
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_SHOW_MAGNIFY_GLASS, &counter,
                                                   &Counter::Count);
}

TEST_F(PainterTest, AFingerStandingStillElevenStepsStopsThePowder) {
    Open();
    DownAt({0, 0});
    Steps(1);
    MoveTo({0.3f, 0});
    Steps(1);  // the point is taken
    // Ten steps without movement are still allowed; the step that took the point does not count
    // among them.
    Steps(10);
    EXPECT_TRUE(Painter().powderSystem()->isPlaying());
    // The eleventh step passes the limit and stops the powder.
    Steps(1);
    EXPECT_EQ(Painter().stayTimes(), 11);
    EXPECT_FALSE(Painter().powderSystem()->isPlaying());
    MoveTo({0.6f, 0});
    Steps(1);
    EXPECT_TRUE(Painter().powderSystem()->isPlaying());
    // The points are 0, 0.3 and 0.6: standing still added none.
    EXPECT_EQ(Painter().line()->positionCount(), 3);
}

TEST_F(PainterTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    Open();
    DownAt({0, 0});
    Steps(1);
    // The helpers move finger 0, so the second finger is sent to the input directly and its place
    // is converted from world to reference and then to screen units.
    Vec2 other = ToReference({-2, -2});
    Input::FingerDown(1, InputScript::ToScreen(other));
    Steps(1);
    // The first finger goes on drawing. A point taken from the second would be at (-2, -2) and
    // raise the count to 3.
    MoveTo({0.5f, 0});
    Steps(1);
    EXPECT_EQ(Painter().fingerId(), 0);
    EXPECT_EQ(Painter().line()->positionCount(), 2);
    UpAt({0.5f, 0});
    // Two steps leave room for the end of the first stroke and the start of the next.
    Steps(2);
    EXPECT_EQ(Lines().size(), 2u) << "the finger still down starts the next stroke";
    EXPECT_EQ(Painter().fingerId(), 1);
    // Lifts the second finger as well, so that no touch stays down after the test.
    Input::FingerUp(1, InputScript::ToScreen(other));
    Steps(1);
}

TEST_F(PainterTest, ALineErasedMidStrokeEndsTheStrokeCleanly) {
    Open();
    DownAt({0, 0});
    Steps(1);
    MoveTo({0.5f, 0});
    Steps(1);
    // The line disappears while the painter is still drawing on it.
    Controller().EraseLines();
    Steps(1);
    EXPECT_TRUE(Lines().empty());
    // The move finds no line to add to. The painter must then drop the stroke and free the finger,
    // without making a new line under it.
    MoveTo({1, 0});
    Steps(1);
    EXPECT_FALSE(Painter().isPainting());
    EXPECT_EQ(Painter().fingerId(), QuillarcPainter::kNoFinger);
    UpAt({1, 0});
    Steps(1);
    // A full stroke afterwards shows that nothing of the broken one was left in the painter.
    Stroke({{-2, -2}, {-1.5f, -2}});
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Segments(Lines()[0]).size(), 1u);
    EXPECT_TRUE(Segments(Lines()[0])[0]->enabled());
}

TEST_F(PainterTest, AnAttemptEndingMidStrokeEndsTheStroke) {
    Open();
    int hidden = 0;
    struct Counter {
        int* n;
        void Count(const AppEvent<>&) { ++*n; }
    } counter{&hidden};
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_HIDE_MAGNIFY_GLASS, &counter,
                                                &Counter::Count);
    DownAt({0, 0});
    Steps(1);
    MoveTo({0.5f, 0.2f});
    Steps(1);
    // The listeners run inside this call, which is why the checks that follow need no step.
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_GAME_OVER, false);
    EXPECT_EQ(hidden, 1);
    // The stroke ends in the same way as with a lifted finger: the glass is hidden, the powder
    // stops, and the line gets its colliders and wakes.
    EXPECT_FALSE(Painter().isPainting());
    EXPECT_FALSE(Painter().powderSystem()->isPlaying());
    // The search finds active objects, so the painter's object has been switched off by the end of
    // the attempt.
    EXPECT_FALSE(GameObject::Find("Painter")) << "no more strokes";
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Segments(Lines()[0])[0]->enabled()) << "no half-made line is left asleep";
    EXPECT_FALSE(Lines()[0]->GetComponent<Rigidbody2D>()->IsSleeping());
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_HIDE_MAGNIFY_GLASS, &counter,
                                                   &Counter::Count);
}

TEST_F(PainterTest, TheMagnifierShowsTheFingersAreaWhileAStrokeIsDrawn) {
    Open();
    GameObject* magnifier = GameObject::Find("Magnifier");
    ASSERT_NE(magnifier, nullptr);
    GameObject* border = magnifier->FindChild("Border");
    auto* view = magnifier->FindChild("Camera")->GetComponent<Camera>();
    EXPECT_FALSE(border->activeSelf());
    // The camera of the glass sees a small part of the world: with a main size of 9.6 its half
    // width is 0.64.
    EXPECT_NEAR(view->halfWidth, Camera::main()->orthographicSize() / 15, 1e-5);
    DownAt({0, 0});
    Steps(1);
    MoveTo({1, 1});
    Steps(1);
    EXPECT_TRUE(border->activeSelf());
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // The glass looks at the finger's place, while its frame is drawn higher up, where the finger
    // does not cover it.
    EXPECT_NEAR(view->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(view->transform().position().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(view->transform().position().z, -10) << "the main camera's depth";
    EXPECT_NEAR(border->transform().position().y, 4, 1e-4) << "3 above the finger";
    Rect pixels = view->pixelRect();
    // The frame is 2.48 units wide at 100 pixels per unit. It shows 1.28 units of the world, so
    // things appear nearly twice as large.
    EXPECT_NEAR(pixels.width, 248, 0.5) << "2.48 world units of the main camera";
    EXPECT_NEAR(pixels.height, 248, 0.5);
    // Half the frame is 1.24 units, so its left edge is at 540 - 24 = 516 pixels and its lower
    // edge, on the next line, at 960 + 276 = 1236.
    EXPECT_NEAR(pixels.x, 540 + (1 - 1.24f) * 100, 0.5);
    EXPECT_NEAR(pixels.y, 960 + (4 - 1.24f) * 100, 0.5);
    UpAt({1, 1});
    Steps(1);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(PainterTest, AStrokeCrossingAHintZoneIsSwappedForTheHintPath) {
    Open();
    GameObject* group = GameObject::Create("HintGroup");
    auto* path = group->AddComponent<PathCreator>();
    // 2.9 units, straight: samples every 0.2 from the start, the end left out.
    path->pathInfo.points = {{-3, -3}, {-2.0333f, -3}, {-1.0667f, -3}, {-0.1f, -3}};
    GameObject* zoneObject = GameObject::Create("SensitiveZone");
    // The zone is set up with both its tag and its layer before the stroke, as they are what marks
    // it for the painter.
    zoneObject->SetTag(SensitiveZone::kTag);
    zoneObject->SetLayer(Layers::NameToLayer(SensitiveZone::kLayer));
    zoneObject->transform().SetPosition({-1.5f, -3});
    auto* zoneBox = zoneObject->AddComponent<BoxCollider2D>();
    // Centred at (-1.5, -3), the zone covers x from -3.1 to 0.1 and y from -3.3 to -2.7.
    zoneBox->SetSize({3.2f, 0.6f});
    // As a trigger it lets strokes pass, where a solid collider would refuse the press inside it.
    zoneBox->SetIsTrigger(true);
    auto* zone = zoneObject->AddComponent<SensitiveZone>();
    zone->SetPathCreator(path);
    Controller().LevelHintsGainSteps = 1;

    Rigidbody2D* added = nullptr;
    struct Listener {
        Rigidbody2D** added;
        void Added(const AppEvent<Rigidbody2D*>& e) { *added = e.data(); }
    } listener{&added};
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_ADD_LINE, &listener,
                                                &Listener::Added);
    // Begun inside the zone, which does not block a stroke, and drawn across it.
    Stroke({{-1.5f, -3.1f}, {-1.5f, -2.5f}, {-1.5f, -1.85f}});
    // The way is 0.6 + 0.65 = 1.25 long, which is 12 whole tenths.
    EXPECT_EQ(Controller().inkUsed, 12) << "the swapped stroke's ink stays charged";
    // The replaced line is removed by the end of this step, so the lines are counted after it.
    Steps(1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << "the stroke's line is gone whole";
    auto* hint = lines[0]->GetComponent<LineRenderer>();
    // Samples at 0, 0.2 and so on up to 2.8 make 15 points; the end of the path at 2.9 is not one
    // of them.
    EXPECT_EQ(hint->positionCount(), 15);
    EXPECT_EQ(hint->GetPosition(0), (Vec3{-3, -3, 0}));
    EXPECT_EQ(Segments(lines[0]).size(), 14u);
    EXPECT_TRUE(Segments(lines[0])[0]->enabled());
    // 14 segments of 0.2 give a length of 2.8, and the mass follows it as for a drawn line.
    EXPECT_NEAR(lines[0]->GetComponent<Rigidbody2D>()->mass(), 2.8f, 1e-3);
    // The event announces the body of the hint line, the one that stays in the level.
    EXPECT_EQ(added, lines[0]->GetComponent<Rigidbody2D>());
    EXPECT_EQ(GameObject::Find("SensitiveZone"), nullptr) << "the zone is used up";
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_ADD_LINE, &listener,
                                                   &Listener::Added);
}

}  // namespace
}  // namespace bm
