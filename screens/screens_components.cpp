/*
 * Makes the screen components and their handlers reachable by string name.
 * RegisterScreensComponents is the entry point: it runs the three helpers and registers the result
 * page, continue pages and level list itself. Each component type is registered under a name, and
 * its methods are then bound under that same name plus a method name. The compiler checks the
 * method pointers but not the strings, so a renamed method or class needs its string looked at by
 * hand.
 */
#include "screens/screens_components.h"

#include <utility>

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "screens/chapter_clear_dialog.h"
#include "screens/chapter_element.h"
#include "screens/chapter_list_controller.h"
#include "screens/hard_level_dialog.h"
#include "screens/hint_remind_dialog.h"
#include "screens/home_ball.h"
#include "screens/home_controller.h"
#include "screens/level_element.h"
#include "screens/level_element_small.h"
#include "screens/level_list_controller.h"
#include "screens/level_list_controller_limited.h"
#include "screens/limit_remind_dialog.h"
#include "screens/more_solution_dialog2.h"
#include "screens/new_more_solution_dialog.h"
#include "screens/pass_level_reminder_dialog.h"
#include "screens/pause_dialog.h"
#include "screens/settings_controller.h"
#include "screens/switch.h"
#include "screens/unlock_chapter_dialog.h"
#include "screens/win_page_anim.h"
#include "screens/win_page_dialog.h"
#include "screens/win_page_top_layer.h"

namespace bm {
namespace {

// The dialogs shown over a running level.
void RegisterInLevelDialogs() {
    using M = MissionRemindDialog;
    // The component's name is repeated in each binding, so a change to it has to be made in all of
    // these lines together.
    ComponentRegistry::Register<M>("MissionRemindDialog");
    MethodBindings::Register<M>("MissionRemindDialog", "OnCloseClicked", &M::OnCloseClicked);
    MethodBindings::Register<M>("MissionRemindDialog", "OnButtonClick", &M::OnButtonClick);
    using I = InkLimitRemindDialog;
    ComponentRegistry::Register<I>("InkLimitRemindDialog");
    MethodBindings::Register<I>("InkLimitRemindDialog", "OnCloseClicked", &I::OnCloseClicked);
    MethodBindings::Register<I>("InkLimitRemindDialog", "OnPlayClicked", &I::OnPlayClicked);

    // Registered as a type only; no method of it is bound here, so a handler added to this dialog
    // needs its own binding line.
    ComponentRegistry::Register<HardLevelDialog>("HardLevelDialog");

    using H = HintRemindDialog;
    ComponentRegistry::Register<H>("HintRemindDialog");
    MethodBindings::Register<H>("HintRemindDialog", "OnCloseClicked", &H::OnCloseClicked);
    MethodBindings::Register<H>("HintRemindDialog", "OnCostButtonClick", &H::OnCostButtonClick);
    MethodBindings::Register<H>("HintRemindDialog", "OnNoRemindClicked", &H::OnNoRemindClicked);

    using P = PauseDialog;
    ComponentRegistry::Register<P>("PauseDialog");
    // The element type is spelled out, so an entry fits only if its method takes nothing and
    // returns void. A handler with a parameter would not compile here and needs a separate
    // binding, as the OnValueChanged methods taking a Vec2 have.
    const std::pair<const char*, void (P::*)()> pauseButtons[] = {
        {"OnResumeClicked", &P::OnResumeClicked},
        {"OnRetryClicked", &P::OnRetryClicked},
        {"OnLevelListClicked", &P::OnLevelListClicked},
        {"OnHomeClicked", &P::OnHomeClicked},
        {"OnSoundClicked", &P::OnSoundClicked},
        {"OnMusicClicked", &P::OnMusicClicked},
        {"OnNormalLevelClicked", &P::OnNormalLevelClicked},
        {"OnChallengeClicked", &P::OnChallengeClicked},
        {"SetChallengeGuideUI", &P::SetChallengeGuideUI},
    };
    // Binds each entry of the table under "PauseDialog", so a new button needs only a new row.
    // SetChallengeGuideUI is in the table although it is no click handler: PauseDialog also calls
    // it directly while choosing its mode buttons.
    for (const auto& [name, method] : pauseButtons)
        MethodBindings::Register<P>("PauseDialog", name, method);
}

// The chapter list, the limited level list and the two chapter dialogs.
void RegisterChapterScreens() {
    ComponentRegistry::Register<ChapterElement>("ChapterElement");
    MethodBindings::Register<ChapterElement>("ChapterElement", "OnButtonClicked",
                                             &ChapterElement::OnButtonClicked);
    // The container is a component of its own beside the element, and has to be registered
    // separately even though it binds no methods.
    ComponentRegistry::Register<ChapterElementContainer>("ChapterElementContainer");
    using C = ChapterListController;
    ComponentRegistry::Register<C>("ChapterListController");
    MethodBindings::Register<C>("ChapterListController", "OnValueChanged", &C::OnValueChanged);
    MethodBindings::Register<C>("ChapterListController", "OnBackClicked", &C::OnBackClicked);
    MethodBindings::Register<C>("ChapterListController", "OnInkButtonClicked",
                                &C::OnInkButtonClicked);

    ComponentRegistry::Register<LevelElementSmall>("LevelElementSmall");
    MethodBindings::Register<LevelElementSmall>("LevelElementSmall", "OnButtonClicked",
                                                &LevelElementSmall::OnButtonClicked);
    ComponentRegistry::Register<LevelElementContainerSmall>("LevelElementContainerSmall");
    using S = LevelListControllerLimited;
    // One variable feeds the registration and the six bindings below, so the name cannot differ
    // between them.
    const char* limited = "LevelListControllerLimited";
    ComponentRegistry::Register<S>(limited);
    // Vec2 is named as the argument type for this method, unlike the click bindings, which name
    // the class alone. If the method's parameter changes, this template argument has to change
    // with it.
    MethodBindings::Register<S, Vec2>(limited, "OnValueChanged", &S::OnValueChanged);
    MethodBindings::Register<S>(limited, "OnNextChapterClicked", &S::OnNextChapterClicked);
    MethodBindings::Register<S>(limited, "OnBackClicked", &S::OnBackClicked);
    MethodBindings::Register<S>(limited, "OnInkButtonClicked", &S::OnInkButtonClicked);
    // This method and UpdateDataOnTimeEnd are bound the same way as the clicks, so their strings
    // must follow a rename too.
    MethodBindings::Register<S>(limited, "UpdateComingSoonButton", &S::UpdateComingSoonButton);
    MethodBindings::Register<S>(limited, "UpdateDataOnTimeEnd", &S::UpdateDataOnTimeEnd);

    using D = ChapterClearDialog;
    // The name comes from the class's own constant, so editing kName changes the registration and
    // all the bindings of this dialog at once.
    ComponentRegistry::Register<D>(D::kName);
    // The loop runs over an initializer list, so every pair must deduce to the same type. The
    // literals decay to const char*, which lets names of different length such as "OnBackClicked"
    // and "OnUnlockWithCoinButtonClicked" stand together. The method pointers must match exactly:
    // one with another signature, or one inherited from a base class, would have a different type
    // and break the deduction.
    for (auto [name, method] :
         {std::pair{"OnContinueButtonClicked", &D::OnContinueButtonClicked},
          std::pair{"OnReviewButtonClicked", &D::OnReviewButtonClicked},
          std::pair{"OnUnlockWithCoinButtonClicked", &D::OnUnlockWithCoinButtonClicked},
          std::pair{"OnVideoButtonClicked", &D::OnVideoButtonClicked},
          std::pair{"OnCloseClicked", &D::OnCloseClicked},
          std::pair{"OnBackClicked", &D::OnBackClicked}})
        MethodBindings::Register<D>(D::kName, name, method);
    using U = UnlockChapterDialog;
    ComponentRegistry::Register<U>(U::kName);
    MethodBindings::Register<U>(U::kName, "OnOKButtonClick", &U::OnOKButtonClick);
    MethodBindings::Register<U>(U::kName, "OnCloseClicked", &U::OnCloseClicked);
    MethodBindings::Register<U>(U::kName, "OnCoinButtonClick", &U::OnCoinButtonClick);
}

// The classic home page and the settings page.
void RegisterHomeAndSettings() {
    using H = HomeController;
    // H means HomeController here but HintRemindDialog in RegisterInLevelDialogs. The aliases are
    // local to their function, so a registration moved to another helper has to bring its alias
    // along.
    ComponentRegistry::Register<H>("HomeController");
    ComponentRegistry::Register<HomeBall>("HomeBall");
    for (auto [name, method] : {std::pair{"OnStartClick", &H::OnStartClick},
                                std::pair{"OnSettingsClicked", &H::OnSettingsClicked},
                                std::pair{"OnBottleShopClicked", &H::OnBottleShopClicked},
                                std::pair{"OnRemoveAdsClicked", &H::OnRemoveAdsClicked},
                                std::pair{"OnInkButtonClicked", &H::OnInkButtonClicked},
                                std::pair{"OnChallengeClicked", &H::OnChallengeClicked}})
        MethodBindings::Register<H>("HomeController", name, method);

    // Bound to no method here, like HomeBall above; only the type is made known by name.
    ComponentRegistry::Register<Switch>("Switch");
    using S = SettingsController;
    ComponentRegistry::Register<S>("SettingsController");
    // The same pair list as for the home page, and the same limit: each handler must be a void
    // method of SettingsController without parameters.
    for (auto [name, method] : {std::pair{"OnLangClicked", &S::OnLangClicked},
                                std::pair{"OnRestoreClicked", &S::OnRestoreClicked},
                                std::pair{"OnFBConnectClicked", &S::OnFBConnectClicked},
                                std::pair{"OnSaveDataClicked", &S::OnSaveDataClicked},
                                std::pair{"OnLoadDataClicked", &S::OnLoadDataClicked},
                                std::pair{"OnContactClicked", &S::OnContactClicked},
                                std::pair{"OnRateClicked", &S::OnRateClicked},
                                std::pair{"OnShareClicked", &S::OnShareClicked},
                                std::pair{"OnBackClicked", &S::OnBackClicked}})
        MethodBindings::Register<S>("SettingsController", name, method);
}

}  // namespace

// The helpers sit in an unnamed namespace and can be called only from this file, so a new helper
// has no effect until it is called from here.
void RegisterScreensComponents() {
    RegisterHomeAndSettings();
    RegisterInLevelDialogs();

    ComponentRegistry::Register<WinPageDialog>("WinPageDialog");
    MethodBindings::Register<WinPageDialog>("WinPageDialog", "OnShopClicked",
                                            &WinPageDialog::OnShopClicked);
    MethodBindings::Register<WinPageDialog>("WinPageDialog", "OnPlaybackClicked",
                                            &WinPageDialog::OnPlaybackClicked);
    MethodBindings::Register<WinPageDialog>("WinPageDialog", "OnUploadVideoClicked",
                                            &WinPageDialog::OnUploadVideoClicked);

    // The continue pages and the pass-level notice.
    using M = MoreSolutionDialog2;
    // M is MoreSolutionDialog2 in this function, while RegisterInLevelDialogs uses the same letter
    // for MissionRemindDialog.
    ComponentRegistry::Register<M>("MoreSolutionDialog2");
    MethodBindings::Register<M>("MoreSolutionDialog2", "OnVideoButtonClicked",
                                &M::OnVideoButtonClicked);
    MethodBindings::Register<M>("MoreSolutionDialog2", "OnSkipButtonClicked",
                                &M::OnSkipButtonClicked);
    using N = NewMoreSolutionDialog;
    // The literal has the same text as the class's kName but is not tied to it, so changing one
    // means changing the other, here and in the three bindings below.
    ComponentRegistry::Register<N>("NewMoreSolutionDialog");
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnVideoButtonClicked",
                                &N::OnVideoButtonClicked);
    // NewMoreSolutionDialog does not declare this method itself; it comes from its base classes.
    // It is still bound under the derived component's name, because bindings are made separately
    // for each component.
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnSkipButtonClicked",
                                &N::OnSkipButtonClicked);
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnUseCoinButtonClicked",
                                &N::OnUseCoinButtonClicked);
    // Its one binding leads through OnCloseClicked to Close, which marks the notice as dismissed
    // and so lets OnDestroy navigate onward.
    ComponentRegistry::Register<PassLevelReminderDialog>("PassLevelReminderDialog");
    MethodBindings::Register<PassLevelReminderDialog>("PassLevelReminderDialog", "OnCloseClicked",
                                                      &PassLevelReminderDialog::OnCloseClicked);

    ComponentRegistry::Register<LevelElement>("LevelElement");
    MethodBindings::Register<LevelElement>("LevelElement", "OnButtonClicked",
                                           &LevelElement::OnButtonClicked);
    ComponentRegistry::Register<LevelElementContainer>("LevelElementContainer");
    ComponentRegistry::Register<LevelListController>("LevelListController");
    using L = LevelListController;
    // These four method names are also bound for LevelListControllerLimited, which adds two update
    // methods. A handler added for both lists has to be bound in both places.
    MethodBindings::Register<L, Vec2>("LevelListController", "OnValueChanged", &L::OnValueChanged);
    MethodBindings::Register<L>("LevelListController", "OnNextChapterClicked",
                                &L::OnNextChapterClicked);
    MethodBindings::Register<L>("LevelListController", "OnBackClicked", &L::OnBackClicked);
    MethodBindings::Register<L>("LevelListController", "OnInkButtonClicked",
                                &L::OnInkButtonClicked);

    RegisterChapterScreens();

    // The result page's reward panel and its ball offer card.
    ComponentRegistry::Register<WinPageAnim>("WinPageAnim");
    ComponentRegistry::Register<WinPageTopLayer>("WinPageTopLayer");
    // Spelled "OnCloseClick" here, whereas the dialogs bind "OnCloseClicked"; the string must keep
    // the exact form for a lookup by name to match.
    MethodBindings::Register<WinPageTopLayer>("WinPageTopLayer", "OnCloseClick",
                                              &WinPageTopLayer::OnCloseClick);
    MethodBindings::Register<WinPageTopLayer>("WinPageTopLayer", "OnGuideClicked",
                                              &WinPageTopLayer::OnGuideClicked);
}

}  // namespace bm
