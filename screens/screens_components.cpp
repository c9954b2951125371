#include "screens/screens_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "screens/hard_level_dialog.h"
#include "screens/hint_remind_dialog.h"
#include "screens/home_controller.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "screens/limit_remind_dialog.h"
#include "screens/more_solution_dialog2.h"
#include "screens/new_more_solution_dialog.h"
#include "screens/pass_level_reminder_dialog.h"
#include "screens/pause_dialog.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

// The dialogs shown over a running level.
void RegisterInLevelDialogs() {
    using M = MissionRemindDialog;
    ComponentRegistry::Register<M>("MissionRemindDialog");
    MethodBindings::Register<M>("MissionRemindDialog", "OnCloseClicked", &M::OnCloseClicked);
    MethodBindings::Register<M>("MissionRemindDialog", "OnButtonClick", &M::OnButtonClick);
    using I = InkLimitRemindDialog;
    ComponentRegistry::Register<I>("InkLimitRemindDialog");
    MethodBindings::Register<I>("InkLimitRemindDialog", "OnCloseClicked", &I::OnCloseClicked);
    MethodBindings::Register<I>("InkLimitRemindDialog", "OnPlayClicked", &I::OnPlayClicked);

    ComponentRegistry::Register<HardLevelDialog>("HardLevelDialog");

    using H = HintRemindDialog;
    ComponentRegistry::Register<H>("HintRemindDialog");
    MethodBindings::Register<H>("HintRemindDialog", "OnCloseClicked", &H::OnCloseClicked);
    MethodBindings::Register<H>("HintRemindDialog", "OnCostButtonClick", &H::OnCostButtonClick);
    MethodBindings::Register<H>("HintRemindDialog", "OnNoRemindClicked", &H::OnNoRemindClicked);

    using P = PauseDialog;
    ComponentRegistry::Register<P>("PauseDialog");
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
    for (const auto& [name, method] : pauseButtons)
        MethodBindings::Register<P>("PauseDialog", name, method);
}

}  // namespace

void RegisterScreensComponents() {
    ComponentRegistry::Register<HomeController>("HomeController");
    MethodBindings::Register<HomeController>("HomeController", "OnPlayButtonClick",
                                             &HomeController::OnPlayButtonClick);
    RegisterInLevelDialogs();

    ComponentRegistry::Register<WinPageDialog>("WinPageDialog");
    MethodBindings::Register<WinPageDialog>("WinPageDialog", "OnShopClicked",
                                            &WinPageDialog::OnShopClicked);

    // The continue pages and the pass-level notice.
    using M = MoreSolutionDialog2;
    ComponentRegistry::Register<M>("MoreSolutionDialog2");
    MethodBindings::Register<M>("MoreSolutionDialog2", "OnVideoButtonClicked",
                                &M::OnVideoButtonClicked);
    MethodBindings::Register<M>("MoreSolutionDialog2", "OnSkipButtonClicked",
                                &M::OnSkipButtonClicked);
    using N = NewMoreSolutionDialog;
    ComponentRegistry::Register<N>("NewMoreSolutionDialog");
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnVideoButtonClicked",
                                &N::OnVideoButtonClicked);
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnSkipButtonClicked",
                                &N::OnSkipButtonClicked);
    MethodBindings::Register<N>("NewMoreSolutionDialog", "OnUseCoinButtonClicked",
                                &N::OnUseCoinButtonClicked);
    ComponentRegistry::Register<PassLevelReminderDialog>("PassLevelReminderDialog");
    MethodBindings::Register<PassLevelReminderDialog>("PassLevelReminderDialog", "OnCloseClicked",
                                                      &PassLevelReminderDialog::OnCloseClicked);

    ComponentRegistry::Register<LevelElement>("LevelElement");
    MethodBindings::Register<LevelElement>("LevelElement", "OnButtonClicked",
                                           &LevelElement::OnButtonClicked);
    ComponentRegistry::Register<LevelElementContainer>("LevelElementContainer");
    ComponentRegistry::Register<LevelListController>("LevelListController");
    using L = LevelListController;
    MethodBindings::Register<L>("LevelListController", "OnValueChanged", &L::OnValueChanged);
    MethodBindings::Register<L>("LevelListController", "OnNextChapterClicked",
                                &L::OnNextChapterClicked);
    MethodBindings::Register<L>("LevelListController", "OnBackClicked", &L::OnBackClicked);
    MethodBindings::Register<L>("LevelListController", "OnInkButtonClicked",
                                &L::OnInkButtonClicked);
}

}  // namespace bm
