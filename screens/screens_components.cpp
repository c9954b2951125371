#include "screens/screens_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "screens/home_controller.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "screens/limit_remind_dialog.h"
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
