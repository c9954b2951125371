#include "screens/screens_components.h"

#include <utility>
#include "engine/template/component_registry.h"

#include "engine/template/method_bindings.h"
#include "screens/chapter_clear_dialog.h"
#include "screens/chapter_element.h"
#include "screens/chapter_list_controller.h"
#include "screens/home_controller.h"
#include "screens/level_element.h"
#include "screens/level_element_small.h"
#include "screens/level_list_controller.h"
#include "screens/level_list_controller_limited.h"
#include "screens/limit_remind_dialog.h"
#include "screens/unlock_chapter_dialog.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

template <class D>
void RegisterRemindDialog(const char* name) {
    ComponentRegistry::Register<D>(name);
    MethodBindings::Register<D>(name, "OnCloseButtonClick", &D::OnCloseButtonClick);
    MethodBindings::Register<D>(name, "OnActionButtonClick", &D::OnActionButtonClick);
}

// The chapter list, the limited level list and the two chapter dialogs.
void RegisterChapterScreens() {
    ComponentRegistry::Register<ChapterElement>("ChapterElement");
    MethodBindings::Register<ChapterElement>("ChapterElement", "OnButtonClicked",
                                             &ChapterElement::OnButtonClicked);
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
    const char* limited = "LevelListControllerLimited";
    ComponentRegistry::Register<S>(limited);
    MethodBindings::Register<S, Vec2>(limited, "OnValueChanged", &S::OnValueChanged);
    MethodBindings::Register<S>(limited, "OnNextChapterClicked", &S::OnNextChapterClicked);
    MethodBindings::Register<S>(limited, "OnBackClicked", &S::OnBackClicked);
    MethodBindings::Register<S>(limited, "OnInkButtonClicked", &S::OnInkButtonClicked);
    MethodBindings::Register<S>(limited, "UpdateComingSoonButton", &S::UpdateComingSoonButton);
    MethodBindings::Register<S>(limited, "UpdateDataOnTimeEnd", &S::UpdateDataOnTimeEnd);

    using D = ChapterClearDialog;
    ComponentRegistry::Register<D>(D::kName);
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
    MethodBindings::Register<L, Vec2>("LevelListController", "OnValueChanged", &L::OnValueChanged);
    MethodBindings::Register<L>("LevelListController", "OnNextChapterClicked",
                                &L::OnNextChapterClicked);
    MethodBindings::Register<L>("LevelListController", "OnBackClicked", &L::OnBackClicked);
    MethodBindings::Register<L>("LevelListController", "OnInkButtonClicked",
                                &L::OnInkButtonClicked);

    RegisterChapterScreens();
}

}  // namespace bm
