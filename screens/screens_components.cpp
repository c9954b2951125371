#include "screens/screens_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "screens/home_controller.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "screens/limit_remind_dialog.h"
#include "screens/more_solution_dialog2.h"
#include "screens/new_more_solution_dialog.h"
#include "screens/pass_level_reminder_dialog.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

template <class D>
void RegisterRemindDialog(const char* name) {
    ComponentRegistry::Register<D>(name);
    MethodBindings::Register<D>(name, "OnCloseButtonClick", &D::OnCloseButtonClick);
    MethodBindings::Register<D>(name, "OnActionButtonClick", &D::OnActionButtonClick);
}

}  // namespace

void RegisterScreensComponents() {
    ComponentRegistry::Register<HomeController>("HomeController");
    MethodBindings::Register<HomeController>("HomeController", "OnPlayButtonClick",
                                             &HomeController::OnPlayButtonClick);
    RegisterRemindDialog<MissionRemindDialog>("MissionRemindDialog");
    RegisterRemindDialog<InkLimitRemindDialog>("InkLimitRemindDialog");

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
