#include "screens/screens_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "screens/home_controller.h"
#include "screens/limit_remind_dialog.h"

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
}

}  // namespace bm
