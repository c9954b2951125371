/*
 * Drives the UI with scripted fingers and checks which handlers ran. Templates bind their buttons
 * and scroll views to a TapCounter on the root, so a test can taps a point and read the counts by
 * name. Points are given from the canvas centre with y up. Down, Move and Up take effect through
 * the Step that follows, so the tests step after each of them. The cases cover hit order and
 * blocking, listener lifetime, refusal of bad bindings, and the line between a click and a drag,
 * with the scroll motion that follows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "engine/template/template.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace bm {
namespace {

// Counts what the templates' buttons call on it.
class TapCounter : public Component {
public:
    // Keyed by handler name; a handler that never ran has no entry, so an empty map means no call
    // at all.
    std::map<std::string, int> taps;
    std::vector<Vec2> scrolled;
    void OnTop() { ++taps["Top"]; }
    void OnBottom() { ++taps["Bottom"]; }
    void OnCovered() { ++taps["Covered"]; }
    void OnPassThrough() { ++taps["PassThrough"]; }
    void OnUnder() { ++taps["Under"]; }
    void OnDisabled() { ++taps["Disabled"]; }
    void OnLocked() { ++taps["Locked"]; }
    void OnLabelled() { ++taps["Labelled"]; }
    void OnRow() { ++taps["Row"]; }
    void OnScrolled(Vec2 position) { scrolled.push_back(position); }
};

class PointerTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The templates name the component and its methods as text, so both must be registered
        // before a test instantiates one.
        ComponentRegistry::Register<TapCounter>("TapCounter");
        using T = TapCounter;
        for (auto [name, method] : std::initializer_list<std::pair<const char*, void (T::*)()>>{
                 {"OnTop", &T::OnTop},
                 {"OnBottom", &T::OnBottom},
                 {"OnCovered", &T::OnCovered},
                 {"OnPassThrough", &T::OnPassThrough},
                 {"OnUnder", &T::OnUnder},
                 {"OnDisabled", &T::OnDisabled},
                 {"OnLocked", &T::OnLocked},
                 {"OnLabelled", &T::OnLabelled},
                 {"OnRow", &T::OnRow}})
            MethodBindings::Register<T>("TapCounter", name, method);
        // Registered apart from the list because it takes a Vec2, while the list holds methods
        // without arguments.
        MethodBindings::Register<T>("TapCounter", "OnScrolled", &T::OnScrolled);
    }

    // Moves the origin from the centre to the upper left and turns y downwards, the form ToScreen
    // is given: {100, 500} becomes {640, 460}.
    static Vec2 Screen(Vec2 p) { return InputScript::ToScreen({540 + p.x, 960 - p.y}); }
};

TEST_F(PointerTest, TapReachesOnlyTheTopMostButtonThatMayTakeIt) {
    GameObject* root = Instantiate("Dialogs/TapTargets");
    ASSERT_NE(nullptr, root);
    auto* counter = root->GetComponent<TapCounter>();
    // One frame runs layout before the first tap is aimed at it.
    Step();
    struct Case {
        const char* where;
        Vec2 point;
        std::map<std::string, int> expected;
    };
    // An empty map expects silence from what lies beneath too: a blocking panel or a disabled
    // button stops the tap, it does not pass it on.
    const std::vector<Case> cases = {
        {"where two buttons overlap", {100, 0}, {{"Top", 1}}},
        {"the lower button alone", {-150, 0}, {{"Bottom", 1}}},
        {"a button under a panel that blocks", {0, 500}, {}},
        {"a button under a group that lets rays through", {0, -500}, {{"PassThrough", 1}}},
        {"a disabled button over another", {0, -800}, {}},
        {"a button in a group that is not interactable", {300, 800}, {}},
        {"the label on a button", {-300, 800}, {{"Labelled", 1}}},
        {"nothing", {-450, -300}, {}},
    };
    for (const Case& c : cases) {
        // The whole map is compared, so a count left from the case before would fail this one, as
        // would any extra handler.
        counter->taps.clear();
        Tap(c.point);
        EXPECT_EQ(c.expected, counter->taps) << c.where;
    }
}

TEST_F(PointerTest, RaycastTellsWhetherAPointLiesOnUi) {
    GameObject* root = Instantiate("Dialogs/TapTargets");
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Screen({100, 0})));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Screen({0, 500})));  // the blocking panel
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Screen({-450, -300})));
    // Hits come top-most first, and the covered button is still listed although a tap would not
    // reach it.
    auto hits = EventSystem::RaycastAll(Screen({100, 0}));
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ("Top", hits[0].object->name());
    EXPECT_EQ("Bottom", hits[1].object->name());
    // A finger that is down over a button is over UI; one over nothing is not.
    Down({100, 0});
    Step();
    // The argument here is a pointer id, not a point on the screen.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Up({100, 0});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    // No step follows: the raycast has to leave out an inactive object at once.
    root->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Screen({100, 0})));
}

TEST_F(PointerTest, ListenersAddedInCodeAndBoundInTheTemplate) {
    GameObject* root = Instantiate("Dialogs/TapTargets");
    auto* counter = root->GetComponent<TapCounter>();
    auto* top = root->FindChild("Top")->GetComponent<Button>();
    Step();
    int plain = 0;
    top->onClick.AddListener(counter, &TapCounter::OnBottom);
    top->onClick.AddListener(counter, &TapCounter::OnBottom);  // the same pair twice runs twice
    // A lambda has no owner and method to be removed by, so its id is kept.
    auto id = top->onClick.AddListener([&] { ++plain; });
    Tap({100, 0});
    EXPECT_EQ(1, counter->taps["Top"]);
    EXPECT_EQ(2, counter->taps["Bottom"]);
    EXPECT_EQ(1, plain);
    // Takes away one of the two equal listeners, so the next tap adds one to Bottom: 2 + 1 = 3.
    top->onClick.RemoveListener(counter, &TapCounter::OnBottom);
    top->onClick.RemoveListener(id);
    Tap({100, 0});
    EXPECT_EQ(3, counter->taps["Bottom"]);
    EXPECT_EQ(1, plain);
    top->onClick.RemoveAllListeners();
    Tap({100, 0});
    EXPECT_EQ(3, counter->taps["Top"]);  // the template's binding stays
    EXPECT_EQ(3, counter->taps["Bottom"]);
    // The binding from the template is counted as a listener too.
    EXPECT_EQ(1, top->onClick.listenerCount());
}

TEST_F(PointerTest, ListenerOfADestroyedOwnerIsSkipped) {
    GameObject* root = Instantiate("Dialogs/TapTargets");
    auto* top = root->FindChild("Top")->GetComponent<Button>();
    // The listener lives on an object of its own, so it can be destroyed while the button stays.
    GameObject* other = GameObject::Create("Listener");
    auto* counter = other->AddComponent<TapCounter>();
    top->onClick.AddListener(counter, &TapCounter::OnRow);
    Step();
    Destroy(other);
    Step();
    Tap({100, 0});  // would touch the freed counter if it ran
    // Only the template's binding is left; the entry of the dead owner has been dropped.
    EXPECT_EQ(1, top->onClick.listenerCount());
}

TEST_F(PointerTest, TemplateWithAnUnknownMethodIsRefusedWithItsPlace) {
    UseAssets(TempDir());
    // A file stream does not create folders, so without this no template would be written.
    std::filesystem::create_directories(TempDir() / "Dialogs");
    struct Case {
        const char* binding;
        const char* message;
    };
    // Each binding fails for a different reason: unknown method, wrong argument, wrong form, and a
    // path that leads nowhere.
    const Case cases[] = {
        {"@:TapCounter.OnNothing", "onClick: item 0: no bindable method TapCounter.OnNothing"},
        {"@:TapCounter.OnScrolled", "TapCounter.OnScrolled takes an argument this event does not"},
        {"TapCounter.OnTop", "expected \"@path:Type.Method\""},
        {"@Missing:TapCounter.OnTop", "no object at @Missing:TapCounter"},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(TempDir() / "Dialogs/Bad.json")
            << R"({"name": "Bad", "components": [{"type": "Canvas"}, {"type": "TapCounter"}],
                  "children": [{"name": "B", "components": [{"type": "Image"},
                     {"type": "Button", "onClick": [")"
            << c.binding << R"("]}]}]})";
        // All cases reuse one template name, so a cached result would hide the new file, and old
        // log lines could satisfy the checks below.
        Templates::ClearCache();
        ClearLogs();
        EXPECT_EQ(nullptr, Instantiate("Dialogs/Bad")) << c.binding;
        // The place is given as a path into the JSON: the first child's second component is the
        // button.
        EXPECT_TRUE(Logged("Dialogs/Bad: /children/0/components/1/onClick")) << c.binding;
        EXPECT_TRUE(Logged(c.message)) << c.binding << ": " << (logs().empty() ? "" : logs()[0]);
    }
}

TEST_F(PointerTest, DragPastTheThresholdScrollsInsteadOfClicking) {
    GameObject* root = Instantiate("Dialogs/ScrollList");
    ASSERT_NE(nullptr, root);
    auto* counter = root->GetComponent<TapCounter>();
    auto* content = root->FindChild("Scroll/Viewport/Content")->GetComponent<RectTransform>();
    Step();
    // Row 3 is the third of 100-unit rows with 10 between them, from the top of an 800 view.
    Vec2 row3{0, 400 - 250};
    // 250 below the top lies inside row 3, which spans 220 to 320.
    Down(row3);
    Step();
    Move(row3 + Vec2{0, 6});  // under the 10 pixel threshold
    Step();
    Up(row3 + Vec2{0, 6});
    Step();
    EXPECT_EQ(1, counter->taps["Row"]);
    EXPECT_FLOAT_EQ(0, content->anchoredPosition().y);

    Down(row3);
    Step();
    // Moves in steps of 20 to 120 in all, well past the threshold.
    for (int i = 1; i <= 6; ++i) {
        Move(row3 + Vec2{0, 20.f * i});
        Step();
    }
    Up(row3 + Vec2{0, 120});
    Step();
    // Still the one tap from before: once the drag began, the release no longer counted as a
    // click.
    EXPECT_EQ(1, counter->taps["Row"]);
    // Less than the full 120 is accepted, which leaves room for the part of the move spent on the
    // threshold.
    EXPECT_GT(content->anchoredPosition().y, 90);
    EXPECT_FALSE(counter->scrolled.empty());

    // The scene's event system sets the threshold.
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>()->pixelDragThreshold = 50;
    // Lets the motion of the last drag die out, so that rest is a steady value to compare with.
    StepSeconds(3);
    float rest = content->anchoredPosition().y;
    Vec2 row = row3 - Vec2{0, 0};
    Down(row);
    Step();
    // 30 scrolled in the drag before but is now below the threshold of 50.
    Move(row + Vec2{0, 30});
    Step();
    Up(row + Vec2{0, 30});
    Step();
    EXPECT_FLOAT_EQ(rest, content->anchoredPosition().y);
}

TEST_F(PointerTest, FlingWithInertiaComesToRestInsideTheBounds) {
    GameObject* root = Instantiate("Dialogs/ScrollList");
    auto* scroll = root->FindChild("Scroll")->GetComponent<ScrollRect>();
    auto* content = root->FindChild("Scroll/Viewport/Content")->GetComponent<RectTransform>();
    Step();
    // 20 rows of 100 with 10 between: 2190 tall in an 800 view.
    EXPECT_FLOAT_EQ(2190, content->size().y);
    // The offset at which the last row meets the bottom of the view, 1390.
    float maxOffset = 2190 - 800;
    for (auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        scroll->movementType = type;
        // The round before leaves the list scrolled, so position and speed are both reset.
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Step();
        // A quick flick upwards: 600 units in a tenth of a second.
        Down({0, -300});
        Step();
        for (int i = 1; i <= 6; ++i) {
            Move({0, -300 + 100.f * i});
            Step();
        }
        Up({0, 300});
        Step();
        // 600 units in a tenth of a second is about 6000 a second; the low bound leaves room for
        // smoothing.
        EXPECT_GT(scroll->velocity().y, 1000);
        float highest = 0;
        // The frame limit turns a fling that never settles into a failure at the check below
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && !(scroll->velocity() == Vec2{}); ++frame) {
            Step();
            highest = std::max(highest, content->anchoredPosition().y);
            // Clamped movement must stay within the bounds in every frame. Elastic movement may
            // overshoot, so it is only checked once at rest.
            if (type == ScrollRect::MovementType::Clamped) {
                ASSERT_LE(content->anchoredPosition().y, maxOffset + 0.01f);
            }
        }
        EXPECT_EQ(Vec2{}, scroll->velocity());
        float y = content->anchoredPosition().y;
        EXPECT_GE(y, -0.5f);
        EXPECT_LE(y, maxOffset + 0.5f);
        // The finger itself moved 600, so anything beyond that came from inertia.
        EXPECT_GT(y, 600);  // it went on after the finger let go
        // The normalized position is 1 at the top and 0 at the bottom, the reverse of the offset's
        // share of its range.
        EXPECT_NEAR(y / maxOffset, 1 - scroll->verticalNormalizedPosition(), 1e-3);
    }
}

TEST_F(PointerTest, DraggingPastTheEndStretchesAndSpringsBack) {
    GameObject* root = Instantiate("Dialogs/ScrollList");
    auto* content = root->FindChild("Scroll/Viewport/Content")->GetComponent<RectTransform>();
    Step();
    Down({0, 200});
    Step();
    // Ten moves of 30 take the finger 300 down, from 200 to -100, where it is released.
    for (int i = 1; i <= 10; ++i) {
        Move({0, 200 - 30.f * i});  // pulling the top of the list down
        Step();
    }
    float stretched = content->anchoredPosition().y;
    // A negative offset means the content's top has been pulled below the top of the view.
    EXPECT_LT(stretched, -10);
    EXPECT_GT(stretched, -300);  // less than the finger moved
    Up({0, -100});
    Step();
    // Gives the spring time to bring the content back to its upper bound.
    StepSeconds(2);
    EXPECT_NEAR(0, content->anchoredPosition().y, 0.5f);
}

}  // namespace
}  // namespace bm
