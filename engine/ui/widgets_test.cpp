/*
 * Drives toggles, a slider and a button with simulated touches and checks their values, visuals
 * and callbacks. Each test builds its widgets under a canvas and steps a frame so they are laid
 * out before the first touch. Touch positions are measured from the canvas centre, like the
 * positions given to MakeRect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class WidgetsTest : public testing::UiFixture {
protected:
    // Builds a 100 by 100 toggle with a checkmark as its graphic. The graphic is assigned before
    // the state is set, and the toggle is switched off before it joins the group, so it enters the
    // group unlit.
    Toggle* MakeToggle(GameObject* parent, ToggleGroup* group, Vec2 pos) {
        GameObject* o = MakeRect(parent, "Toggle", pos, {100, 100});
        o->AddComponent<UiImage>();
        GameObject* check = MakeRect(o, "Checkmark", {0, 0}, {60, 60});
        auto* t = o->AddComponent<Toggle>();
        t->graphic = check->AddComponent<UiImage>();
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        return t;
    }
};

TEST_F(WidgetsTest, TogglesOfAGroupAreOnOneAtATime) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<bool> heard;
    for (int i = 0; i < 3; ++i) {
        // The centres land at -200, 0 and 200, and with a width of 100 the toggles do not overlap,
        // so a tap on one centre hits one toggle.
        toggles.push_back(MakeToggle(canvas, group, {-200.f + 200 * i, 0}));
        toggles.back()->onValueChanged.AddListener([&heard, i](bool on) {
            // Just the middle toggle is recorded, which lets the test tell its own changes from
            // its neighbours'.
            if (i == 1) heard.push_back(on);
        });
    }
    Step();
    auto states = [&] {
        std::vector<bool> s;
        for (Toggle* t : toggles) s.push_back(t->isOn());
        return s;
    };
    Tap({0, 0});
    EXPECT_EQ((std::vector<bool>{false, true, false}), states());
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    Tap({0, 0});  // the one on stays on
    EXPECT_EQ((std::vector<bool>{false, true, false}), states());
    Tap({200, 0});
    EXPECT_EQ((std::vector<bool>{false, false, true}), states());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    // The first tap gave true and the tap on the neighbour gave false; the repeated tap on the lit
    // toggle announced nothing.
    EXPECT_EQ((std::vector<bool>{true, false}), heard);
    // With this set, tapping the lit toggle may leave the whole group off.
    group->allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_EQ((std::vector<bool>{false, false, false}), states());
    // Without a group a toggle just flips.
    Toggle* alone = MakeToggle(canvas, nullptr, {0, 400});
    Step();
    Tap({0, 400});
    EXPECT_TRUE(alone->isOn());
    Tap({0, 400});
    EXPECT_FALSE(alone->isOn());
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndShowsItsValue) {
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect(canvas, "Slider", {0, 0}, {800, 60});
    o->AddComponent<UiImage>();
    GameObject* fillArea = MakeRect(o, "Fill Area", {0, 0}, {0, 0});
    // Anchors at the parent's corners with zero extra size make the area as large as the slider.
    RectTransform::Of(fillArea)->SetAnchors({0, 0}, {1, 1});
    GameObject* fill = MakeRect(fillArea, "Fill", {0, 0}, {0, 0});
    fill->AddComponent<UiImage>();
    GameObject* handleArea = MakeRect(o, "Handle Slide Area", {0, 0}, {0, 0});
    RectTransform::Of(handleArea)->SetAnchors({0, 0}, {1, 1});
    GameObject* handle = MakeRect(handleArea, "Handle", {0, 0}, {40, 80});
    handle->AddComponent<UiImage>();
    auto* slider = o->AddComponent<Slider>();
    slider->fillRect = RectTransform::Of(fill);
    slider->handleRect = RectTransform::Of(handle);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Step();
    // The slider spans -400 to 400, so x = 200 lies 600 of 800 units along, which is 0.75.
    Down({200, 0});  // three quarters along
    Step();
    EXPECT_NEAR(0.75f, slider->value(), 1e-4);
    EXPECT_NEAR(0.75f, RectTransform::Of(fill)->anchorMax().x, 1e-4);
    // World x is 540 at the canvas centre, so the handle is expected at 740, directly under the
    // finger.
    EXPECT_NEAR(200, handle->transform().position().x - 540, 1e-2);
    // The finger goes from 300 to 700 and passes the slider's end at 400, so the value has to stop
    // at 1.
    for (int i = 1; i <= 5; ++i) {
        Move({200.f + 100 * i, 0});
        Step();
    }
    EXPECT_FLOAT_EQ(1, slider->value());
    Up({700, 0});
    Step();
    // Reading the front or back of an empty vector is undefined, so the test stops here if nothing
    // was heard.
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(0.75f, heard.front(), 1e-4);
    EXPECT_FLOAT_EQ(1, heard.back());
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // On a range of 0 to 10, 0.33 gives 3.3, which whole numbers round to 3.
    slider->SetNormalizedValue(0.33f);
    EXPECT_FLOAT_EQ(3, slider->value());
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(2);
    // From right to left the fill grows from the right edge: 2 of 10 covers 0.8 to 1, so it is the
    // minimum anchor that moves.
    EXPECT_NEAR(0.8f, RectTransform::Of(fill)->anchorMin().x, 1e-4);
}

TEST_F(WidgetsTest, ButtonShowsItsStateByTintSpriteOrScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect(canvas, "Button", {0, 0}, {300, 120});
    auto* image = o->AddComponent<UiImage>();
    image->sprite = "Images/button";
    auto* button = o->AddComponent<Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->pressedSprite = "Images/panel";
    Step();
    EXPECT_EQ(Color::White(), image->tint());

    Down({0, 0});
    // The tint takes time to reach its target, so the test waits before comparing; the sprite swap
    // further down is checked after a single frame.
    StepSeconds(0.2f);
    EXPECT_EQ(button->pressedColor, image->tint());
    Up({0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(button->normalColor, image->tint());

    button->transition = Selectable::Transition::SpriteSwap;
    Down({0, 0});
    Step();
    EXPECT_EQ("Images/panel", image->activeSprite());
    Up({0, 0});
    Step();
    EXPECT_EQ("Images/button", image->activeSprite());

    button->transition = Selectable::Transition::Scale;
    Down({0, 0});
    StepSeconds(0.2f);
    // The press scale acts on the button's own transform, and release must bring it back to
    // exactly 1.
    EXPECT_NEAR(0.95f, o->transform().localScale().x, 1e-4);
    Up({0, 0});
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(1, o->transform().localScale().x);

    button->transition = Selectable::Transition::ColorTint;
    button->SetInteractable(false);
    StepSeconds(0.2f);
    EXPECT_EQ(button->disabledColor, image->tint());
    // The listener is added after the button is disabled, so the earlier presses cannot affect the
    // count.
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(0, clicks);
}

}  // namespace
}  // namespace bm
