// The dialog stack and the back key's step, with small dialogs of the test's own.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"
#include "framework/dialogs/dialog_context.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/sound/audio_manager.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Counts the Close calls that reach it, so a test can tell a dialog that was closed from one
// merely dropped off the stack. The closable flag is read from the template, which is how
// Stuck.json refuses the back key.
class ProbeDialog : public Dialog {
public:
    bool closable = true;
    int closes = 0;
    void Fields(FieldReader& f) override { f("closable", closable); }
    bool Closable() const override { return closable; }
    void Close() override {
        ++closes;
        Dialog::Close();
    }
};

struct ProbeDialogContext : DialogContext {
    int value;
    explicit ProbeDialogContext(int v, std::string from = "") : DialogContext(from), value(v) {}
};
// Shares the base with ProbeDialogContext but is another class, so a dialog typed on that one must
// refuse it.
struct OtherDialogContext : DialogContext {};

class ProbeContextDialog : public TypedDialog<ProbeDialogContext> {
public:
    // Filled before the base Show runs; it would stay -1 if the context were set only after
    // showing.
    int valueAtShow = -1;
    void Show() override {
        if (dialogContext) valueAtShow = dialogContext->value;
        TypedDialog::Show();
    }
};

class DialogStackTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The names registered here are the "type" strings of the templates written below.
        ComponentRegistry::Register<ProbeDialog>("ProbeDialog");
        ComponentRegistry::Register<ProbeContextDialog>("ProbeContextDialog");
        UseOwnAssets({"Sound", "Prefabs"});
        WriteAsset("Dialogs/Probe.json",
                   R"({"name": "Probe", "components": [{"type": "ProbeDialog"}]})");
        WriteAsset(
            "Dialogs/Stuck.json",
            R"({"name": "Stuck", "components": [{"type": "ProbeDialog", "closable": false}]})");
        WriteAsset("Dialogs/WithContext.json",
                   R"({"name": "WithContext", "components": [{"type": "ProbeContextDialog"}]})");
        WriteAsset("Dialogs/NoDialog.json", R"({"name": "NoDialog"})");
    }

    // Null when the name gives no dialog or when the dialog is of another class.
    ProbeDialog* Show(const char* name) {
        return dynamic_cast<ProbeDialog*>(DialogUtil::ShowDialog(name));
    }
    size_t StackSize() { return Dialog::StackEntries().size(); }
};

TEST_F(DialogStackTest, BackWithNothingShownIsNotConsumed) {
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
}

TEST_F(DialogStackTest, BackClosesAClosableTopDialog) {
    // Held weakly because the test outlives the dialogs: after Step a raw pointer to a closed one
    // would dangle.
    Weak<ProbeDialog> lower = Show("Probe");
    Weak<ProbeDialog> upper = Show("Probe");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(StackSize(), 2u);

    EXPECT_TRUE(Dialog::TryCloseDialog());
    // Can still be read here, since Close only asks for the destruction and the object goes in the
    // next Step.
    EXPECT_EQ(upper->closes, 1);
    Step();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
    EXPECT_EQ(Dialog::StackEntries(), std::vector<Dialog*>{lower.Get()});

    EXPECT_TRUE(Dialog::TryCloseDialog());
    Step();
    EXPECT_FALSE(lower);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
}

TEST_F(DialogStackTest, NonClosableTopSwallowsTheBackKey) {
    Weak<ProbeDialog> lower = Show("Probe");
    Weak<ProbeDialog> stuck = Show("Stuck");
    // Pressed several times to show that the key neither wears the top dialog down nor slips past
    // it to the lower one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Dialog::TryCloseDialog());
        Step();
    }
    EXPECT_TRUE(stuck && lower);
    EXPECT_EQ(stuck->closes, 0);
    EXPECT_EQ(lower->closes, 0);
    EXPECT_EQ(StackSize(), 2u);

    // Once the stuck one closes itself, the back key reaches the one below again.
    stuck->Close();
    Step();
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_EQ(lower->closes, 1);
}

TEST_F(DialogStackTest, ClosingTheLowerDialogStrandsTheUpperOne) {
    Weak<ProbeDialog> lower = Show("Probe");
    Weak<ProbeDialog> upper = Show("Probe");
    // The stack is lower, upper. Close pops upper, then lower, and stops there, so the stack ends
    // empty although only lower is destroyed.
    lower->Close();
    Step();
    EXPECT_FALSE(lower);
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
    // Upper was popped without its Close being called.
    EXPECT_EQ(upper->closes, 0);
    // Closing a dialog that is no longer on the stack only destroys it.
    upper->Close();
    Step();
    EXPECT_FALSE(upper);
}

TEST_F(DialogStackTest, DestroyedDialogsStayAsEmptyEntriesUntilBackSkipsThem) {
    Weak<ProbeDialog> lower = Show("Probe");
    Weak<ProbeDialog> upper = Show("Probe");
    // Destroyed through the world rather than by Close, so nothing pops its entry.
    World::Get().Destroy(upper->gameObject());
    Step();
    EXPECT_TRUE(Dialog::HasDialogShowing());
    EXPECT_EQ(Dialog::StackEntries(), (std::vector<Dialog*>{lower.Get(), nullptr}));
    // One press does both steps: it drops the empty top entry, then closes lower beneath it.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_EQ(lower->closes, 1);
    Step();

    // A scene change leaves only empty entries: counted as showing, but Back finds nothing.
    Show("Probe");
    Show("Stuck");
    WriteAsset("Scenes/Other.json", "[]");
    // Both dialogs go with the old scene and leave two empty entries. TryCloseDialog pops both,
    // finds the stack empty and returns false, after which HasDialogShowing is false too.
    ASSERT_TRUE(World::Get().LoadSceneNow("Other"));
    EXPECT_TRUE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::TryCloseDialog());
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogStackTest, ClearingForgetsEntriesWithoutClosingAnything) {
    Weak<ProbeDialog> a = Show("Probe");
    Weak<ProbeDialog> b = Show("Stuck");
    Dialog::ClearAllDialogs();
    // Gives a pending destruction the chance to happen, so the checks below would notice one.
    Step();
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_TRUE(a && b);
    EXPECT_EQ(a->closes + b->closes, 0);
    EXPECT_FALSE(Dialog::TryCloseDialog());
}

TEST_F(DialogStackTest, NamesWithoutADialogTemplateGiveNothing) {
    // Compared again at the end: NoDialog is instantiated before it is rejected, so a copy left
    // behind would raise the count.
    size_t objects = World::Get().objectCount();
    // Read as a path, the last name leads back to the existing Probe template, yet it must give
    // nothing.
    for (const char* name : {"", "Missing", "NoDialog", "../Dialogs/Probe"}) {
        EXPECT_EQ(DialogUtil::ShowDialog(name), nullptr) << name;
        EXPECT_EQ(DialogUtil::CreateDialog(name), nullptr) << name;
    }
    Step();
    EXPECT_EQ(World::Get().objectCount(), objects);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_TRUE(Logged("Dialogs/NoDialog carries no dialog"));
}

TEST_F(DialogStackTest, CreatingPlacesWithoutShowing) {
    // CreateDialog leaves the stack alone; the dialog joins it only with the Show call below.
    Weak<Dialog> created = DialogUtil::CreateDialog("Probe");
    ASSERT_TRUE(created);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    created->Show();
    EXPECT_EQ(Dialog::StackEntries(), std::vector<Dialog*>{created.Get()});
}

TEST_F(DialogStackTest, ContextOfTheWrongClassIsRefused) {
    size_t objects = World::Get().objectCount();
    // The context class is deduced from the argument, so each call casts to a different
    // TypedDialog. The cast fails for a sibling class, for the base class and for a dialog that
    // takes no context; Missing fails earlier, when no copy is made.
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("WithContext", OtherDialogContext{}), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("WithContext", DialogContext("home")), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("Probe", ProbeDialogContext(7)), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("Missing", ProbeDialogContext(7)), nullptr);
    Step();
    EXPECT_EQ(World::Get().objectCount(), objects);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_TRUE(Logged("does not take the context"));

    auto* shown = DialogUtil::ShowDialogWithContext("WithContext", ProbeDialogContext(7, "home"));
    ASSERT_TRUE(shown);
    auto* probe = dynamic_cast<ProbeContextDialog*>(shown);
    // The 7 was seen inside Show, which proves that the context is set before the dialog is shown.
    EXPECT_EQ(probe->valueAtShow, 7);
    EXPECT_EQ(probe->dialogContext->From, "home");
    EXPECT_EQ(Dialog::StackEntries(), std::vector<Dialog*>{shown});
}

TEST_F(DialogStackTest, ShowingPlaysTheAppearSound) {
    // Placed before the dialog is shown, because the test reads the sound back from this manager.
    ASSERT_TRUE(Instantiate("Prefabs/AudioManager"));
    Show("Probe");
    auto* audio = AudioManager::Instance();
    ASSERT_TRUE(audio);
    ASSERT_TRUE(audio->latestClip);
    EXPECT_EQ(audio->latestClip->name(), "Sound/Button");
    EXPECT_FLOAT_EQ(audio->soundEffect->volume(), 0.6f);
}

TEST_F(DialogStackTest, PlayStaysStoppedUntilTheLastPausingDialogLetsGo) {
    Weak<ProbeDialog> first = Show("Probe");
    Weak<ProbeDialog> second = Show("Probe");
    PauseHolds::Hold(first.Get());
    PauseHolds::Hold(second.Get());
    PauseHolds::Hold(second.Get());  // a second hold by the same owner is the same hold
    // Three Hold calls by two owners count as two.
    EXPECT_EQ(PauseHolds::Count(), 2);

    PauseHolds::Release(first.Get());
    // The second dialog still holds, so letting the first go must not start time again.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    PauseHolds::Release(second.Get());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // An owner destroyed without letting go does not keep the world frozen for the next one.
    PauseHolds::Hold(first.Get());
    // Closed while it still holds, so no Release from this owner will follow.
    first->Close();
    Step();
    Weak<ProbeDialog> third = Show("Probe");
    PauseHolds::Hold(third.Get());
    PauseHolds::Release(third.Get());
    // Had the first dialog's hold survived its owner, the count would be 1 here and time would
    // still stand at 0.
    EXPECT_EQ(PauseHolds::Count(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Closing the first dialog already took this one off the stack, so this only destroys its
    // object.
    second->Close();
    third->Close();
    Step();
}

}  // namespace
}  // namespace bm
