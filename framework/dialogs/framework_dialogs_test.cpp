// The toast and the loading panel from the game's templates, on the virtual clock.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/dialogs/toast.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Steps the clock through a toast's life: a fade in, a wait on game time, then a fade out. The
// counter records how often the callback ran, so a missing call and a repeated one both show.
class ToastTest : public FrameworkFixture {
protected:
    float Alpha(Toast* toast) { return toast->toastPanel->alpha; }
    int dismissed = 0;
};

TEST_F(ToastTest, FadesInStaysAndClosesItselfWithItsCallback) {
    Weak<Toast> toast = Toast::ShowToast("No more ink", [this] { ++dismissed; });
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->toastText->text, "No more ink");
    EXPECT_EQ(Alpha(toast.Get()), 0);
    EXPECT_TRUE(Dialog::HasDialogShowing());
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(toast.Get()), 1);

    StepSeconds(2.2f);  // 2.45 s
    EXPECT_TRUE(toast);
    EXPECT_EQ(dismissed, 0);
    StepSeconds(0.1f);  // the wait is over: it fades out and calls back
    EXPECT_EQ(dismissed, 1);
    EXPECT_LT(Alpha(toast.Get()), 1);
    // 2.8 s in all. The callback came as the fade out began, between 2.45 and 2.55 s, and the
    // object is gone only once that fade is over.
    StepSeconds(0.25f);
    EXPECT_FALSE(toast);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_EQ(dismissed, 1);
}

// Over the brightest page the toast's box stays dark enough for its white text.
TEST_F(ToastTest, ItsBoxHidesThePageBehindIt) {
    ASSERT_NE(EnableRendering(), nullptr);
    // A white image stretched over the whole canvas, the hardest background for white text.
    Template page{"WhitePage", nlohmann::json::parse(R"({"name": "WhitePage",
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Bg", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                      "components": [{"type": "Image", "color": "#FFFFFF"}]}]})")};
    ASSERT_NE(Templates::Instantiate(page), nullptr);
    Weak<Toast> toast = Toast::ShowToast("No more ink");
    // Long enough for the fade in to finish, so the box is captured at its full strength.
    StepSeconds(0.3f);
    auto shot = Capture();
    ASSERT_TRUE(shot);
    // Inside the box, left of the text: the toast sits 560 below the screen's middle.
    float sx = shot->width / 1080.f, sy = shot->height / 1920.f;
    // Points are given on a 1080 by 1920 layout and scaled to the size of the shot. The middle is
    // at 960, so 960 + 560 = 1520 is the height of the toast's centre.
    Color inside = shot->Pixel(static_cast<int>(120 * sx), static_cast<int>(1520 * sy));
    EXPECT_LT(inside.r, 0.2f);
    EXPECT_LT(inside.g, 0.2f);
    EXPECT_LT(inside.b, 0.2f);
    // 220 above the toast's centre, where the white page must show unchanged.
    Color outside = shot->Pixel(static_cast<int>(540 * sx), static_cast<int>(1300 * sy));
    EXPECT_GT(outside.r, 0.9f) << "the page itself shows around it";
}

TEST_F(ToastTest, AnUpdateStartsTheWaitAgain) {
    Weak<Toast> toast = Toast::ShowToast("Limit lines number");
    StepSeconds(2);
    toast->UpdateToast("No more ink");
    EXPECT_EQ(toast->toastText->text, "No more ink");
    // Without the update the toast would have been gone by 2.8 s.
    StepSeconds(2.4f);  // 4.4 s after it appeared
    EXPECT_TRUE(toast);
    EXPECT_FLOAT_EQ(Alpha(toast.Get()), 1);
    // 2.8 s after the update, by which time a fresh toast would have gone as well.
    StepSeconds(0.4f);
    EXPECT_FALSE(toast);
}

TEST_F(ToastTest, BackClosesItAfterItsFadeWithoutTheCallback) {
    Weak<Toast> toast = Toast::ShowToast("No more steps!", [this] { ++dismissed; });
    StepSeconds(1);
    EXPECT_TRUE(Dialog::TryCloseDialog());
    // It leaves the stack at once, while its object lives on for the length of the fade.
    EXPECT_FALSE(Dialog::HasDialogShowing());
    StepSeconds(0.1f);
    EXPECT_TRUE(toast);
    StepSeconds(0.15f);
    EXPECT_FALSE(toast);
    // Runs well past the end of the original wait, so a callback still pending would have fired by
    // now.
    StepSeconds(3);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(ToastTest, ItsWaitIsGameTime) {
    Weak<Toast> toast = Toast::ShowToast("No more ink", [this] { ++dismissed; });
    Time::SetTimeScale(0);
    // Longer than the whole wait, yet none of it counts while the time scale is 0.
    StepSeconds(4);
    EXPECT_TRUE(toast);
    EXPECT_FLOAT_EQ(Alpha(toast.Get()), 1);  // the fade runs on real time
    Time::SetTimeScale(1);
    // The full wait still had to pass after time resumed, so this takes as long as for a toast
    // just shown.
    StepSeconds(2.8f);
    EXPECT_FALSE(toast);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(ToastTest, UpdatesWhileFadingOutKeepItsEnd) {
    Weak<Toast> toast = Toast::ShowToast("one", [this] { ++dismissed; });
    StepSeconds(2.55f);
    ASSERT_EQ(dismissed, 1);
    toast->UpdateToast("two");
    // Long enough for a restarted wait to end and call back a second time, which the count of 1
    // rules out.
    StepSeconds(3);
    EXPECT_FALSE(toast);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(ToastTest, DoesNotTakeTouchesFromThePlay) {
    Weak<Toast> toast = Toast::ShowToast("No more ink");
    Step();
    Canvas* canvas = Canvas::RootOf(toast->gameObject());
    // Tests the middle of the panel itself, where a toast that took touches would surely be hit.
    Vec2 screen = canvas->WorldToScreen(toast->toastPanel->transform().position());
    EXPECT_FALSE(EventSystem::IsPointerOverUI(screen));
}

class LoadingDialogTest : public FrameworkFixture {
protected:
    // Counts live panels among the scene's roots. Those already being destroyed are left out,
    // since they may still be listed.
    size_t Panels() {
        size_t n = 0;
        for (GameObject* root : World::Get().roots())
            if (root->GetComponent<LoadingDialog>() && !root->isDestroying()) ++n;
        return n;
    }
    int called = 0;
};

TEST_F(LoadingDialogTest, OnePanelFromStartToEnd) {
    LoadingDialog::StartLoading();
    Weak<LoadingDialog> panel = LoadingDialog::loadingPanel();
    ASSERT_TRUE(panel);
    // The first panel is still alive, so this call must not add another.
    LoadingDialog::StartLoading();
    Step();
    EXPECT_EQ(Panels(), 1u);
    EXPECT_EQ(LoadingDialog::loadingPanel(), panel.Get());

    LoadingDialog::EndLoading();
    Step();
    EXPECT_FALSE(panel);
    EXPECT_EQ(LoadingDialog::loadingPanel(), nullptr);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    // With no panel kept, ending again must do nothing.
    LoadingDialog::EndLoading();
    Step();
    EXPECT_EQ(Panels(), 0u);
}

TEST_F(LoadingDialogTest, SwallowsTheBackKeyAndCoversTheScreen) {
    LoadingDialog::StartLoading();
    Step();
    EXPECT_TRUE(Dialog::TryCloseDialog());
    Step();
    EXPECT_TRUE(LoadingDialog::loadingPanel());
    // A point near the screen's corner, away from any content in the middle.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Vec2{10, 10}));
}

TEST_F(LoadingDialogTest, APanelLostToASceneChangeLetsANewOneStart) {
    LoadingDialog::StartLoading();
    // Removed without EndLoading. The weak handle then reads null, which lets the next
    // StartLoading through.
    World::Get().DestroyImmediate(LoadingDialog::loadingPanel()->gameObject());
    LoadingDialog::StartLoading();
    Step();
    EXPECT_EQ(Panels(), 1u);
    EXPECT_TRUE(LoadingDialog::loadingPanel());
}

TEST_F(LoadingDialogTest, TimedPanelClosesItselfOnGameTimeAndCallsBack) {
    LoadingDialog::StartLoading();
    LoadingDialog::ShowDialog(1.5f, [this] { ++called; });
    Step();
    // The kept panel and the timed one stand side by side, because ShowDialog does not look at the
    // kept handle.
    EXPECT_EQ(Panels(), 2u);
    Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_EQ(called, 0);
    Time::SetTimeScale(1);
    StepSeconds(1.6f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Panels(), 1u);
    // The kept panel is not the timed one.
    EXPECT_TRUE(LoadingDialog::loadingPanel());
    // A null callback is allowed: the panel closes and nothing is called.
    LoadingDialog::ShowDialog(0.5f, nullptr);
    StepSeconds(0.6f);
    EXPECT_EQ(Panels(), 1u);
}

TEST_F(LoadingDialogTest, SpinnerTurnsOnRealTimeWithLocalizedText) {
    LanguageManager::Instance().SelectLang("es");
    LoadingDialog::StartLoading();
    LoadingDialog* panel = LoadingDialog::loadingPanel();
    Step();
    EXPECT_EQ(panel->gameObject()->FindChild("Panel/Text")->GetComponent<Text>()->text,
              "Cargando...");
    Time::SetTimeScale(0);
    float before = panel->spinner->transform().localRotation();
    StepSeconds(0.5f);
    // Half a second at 270 degrees a second is a turn of -135, so the bound of -90 leaves room for
    // the size of the steps.
    EXPECT_LT(panel->spinner->transform().localRotation(), before - 90);
}

}  // namespace
}  // namespace bm
