/*
 * Builds a small dialog from a template and checks it through the engine, from its looks to its
 * touch handling. The fixture registers the dialog's code and its two handlers by name, and only
 * then can a template refer to them. Start fills the widgets and begins the pop-in, so each test
 * steps past that animation before it looks at anything. One test compares a capture with a stored
 * picture; the other taps the toggle and the close button and scrolls the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/format/composite_format.h"
#include "engine/input/input.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"
#include "engine/template/method_bindings.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/golden_picture.h"
#include "engine/testing/ui_builder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

// The sample dialog's own code: fills its texts and rows, pops in on real time while play
// stands still, and closes from its button.
class SampleDialog : public Component {
public:
    Weak<RectTransform> container;
    Weak<Text> title;
    Weak<Toggle> toggle;
    Weak<RectTransform> content;
    // Keeps each value the toggle reports, in order, so a test can see how often the handler ran
    // as well as the last state.
    std::vector<bool> soundChanges;

    // Ties the names used in the template to the members; Start relies on container and content
    // being set.
    void Fields(FieldReader& f) override {
        f("container", container)("title", title)("toggle", toggle)("content", content);
    }
    void Start() override {
        // Stops play for as long as the dialog is open. The tween below must therefore run on
        // unscaled time, or it would stay at scale 0.
        Time::SetTimeScale(0);
        Transform& c = container->transform();
        c.SetLocalScale({0, 0, 1});
        popIn_ = Tweens::Scale(c, 1, 0.5f);
        popIn_->SetEase(Ease::OutBack).SetUnscaledTime();
        GameObject* root = gameObject();
        root->FindChild("Container/Balance")->GetComponent<Text>()->text = Format("{0:n0}", 125000);
        root->FindChild("Container/BuyButton/Label")->GetComponent<Text>()->text =
            Format("Buy {0:n0}", 1500);
        int i = 0;
        for (Transform* row : content->transform().children()) {
            ++i;
            row->Find("Label")->gameObject()->GetComponent<Text>()->text = Format("Row {0:D2}", i);
            // Row 1 fills 0.02 of its bar and row 50 all of it. The float divisor matters: in
            // whole numbers the result would be 0 up to row 49.
            row->Find("Progress")->gameObject()->GetComponent<UiImage>()->fillAmount = i / 50.f;
        }
    }
    void OnCloseButtonClick() {
        // popIn_ is null until Start has run. A tween still under way is stopped first, so it does
        // not go on scaling an object about to be destroyed.
        if (popIn_) popIn_->Kill();
        Time::SetTimeScale(1);
        Destroy(gameObject());
    }
    void OnSoundToggle(bool on) { soundChanges.push_back(on); }

private:
    Tween::Ptr popIn_;
};

class SampleDialogTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ComponentRegistry::Register<SampleDialog>("SampleDialog");
        MethodBindings::Register<SampleDialog>("SampleDialog", "OnCloseButtonClick",
                                               &SampleDialog::OnCloseButtonClick);
        MethodBindings::Register<SampleDialog>("SampleDialog", "OnSoundToggle",
                                               &SampleDialog::OnSoundToggle);
        // The tap points and the stored picture belong to this screen size.
        Screen::Set(540, 960, 420);
        ASSERT_NE(nullptr, EnableRendering());
        ASSERT_TRUE(LoadScene("DialogStage"));
    }
};

TEST_F(SampleDialogTest, RendersAsTheCommittedPicture) {
    GameObject* dialog = Instantiate("Dialogs/SampleDialog");
    ASSERT_NE(nullptr, dialog);
    StepSeconds(0.6f);  // the pop-in plays on real time with the time scale at 0
    EXPECT_EQ(0, Time::timeScale());
    EXPECT_FLOAT_EQ(1, dialog->FindChild("Container")->transform().localScale().x);
    auto shot = Capture();
    ASSERT_TRUE(shot);
    auto golden = SourceDir() / "tests" / "golden" / "sample_dialog.png";
    // In this mode the capture replaces the stored picture and the test is skipped, as there is
    // nothing left to compare.
    if (testing::UpdateGoldenRequested()) {
        ASSERT_TRUE(shot->SavePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    auto expected = Image::Load(golden);
    ASSERT_TRUE(expected) << "no " << golden << "; run with BM_UPDATE_GOLDEN=1 to make it";
    // A fresh render here matches the picture to the byte; the slack (about 50 px) is for
    // another machine's font rasteriser, and stays well below the smallest widget, the
    // toggle's checkmark of about 200 px.
    testing::PictureDifference d = testing::Compare(*shot, *expected);
    auto actual = TempDir().parent_path() / "sample_dialog_actual.png";
    // The same limits as in the two checks below, so a picture is written exactly when one of them
    // fails.
    if (d.mean > 0.5 || d.farShare > 0.0001) shot->SavePng(actual);
    EXPECT_LE(d.mean, 0.5) << "see " << actual;
    EXPECT_LE(d.farShare, 0.0001) << d.farShare * 100 << "% of pixels far off; see " << actual;
}

TEST_F(SampleDialogTest, ItsWidgetsAnswerTheFinger) {
    GameObject* dialog = Instantiate("Dialogs/SampleDialog");
    auto* code = dialog->GetComponent<SampleDialog>();
    StepSeconds(0.6f);
    EXPECT_TRUE(code->toggle->isOn());
    Tap({70, 500});
    EXPECT_FALSE(code->toggle->isOn());
    // Exactly one entry: a single tap calls the handler once, with the new state.
    EXPECT_EQ(std::vector<bool>{false}, code->soundChanges);
    EXPECT_FALSE(code->toggle->graphic->enabled());
    // 50 rows in two columns: 25 rows of 110 with 20 between, and the padding.
    EXPECT_FLOAT_EQ(20 + 25 * 110 + 24 * 20 + 20, code->content->size().y);
    auto* scroll = dialog->FindChild("Container/Scroll")->GetComponent<ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_NEAR(0, scroll->verticalNormalizedPosition(), 1e-4);
    // The weak reference turns null once the dialog is destroyed. The raw pointers above dangle
    // from then on and must not be used after the tap.
    Weak<GameObject> alive = dialog;
    Tap({401, 671});
    Step();
    EXPECT_FALSE(alive);
    // OnCloseButtonClick has set play going again.
    EXPECT_EQ(1, Time::timeScale());
}

}  // namespace
}  // namespace bm
