/*
 * Links the names used in templates to the C++ classes and button handlers of challenge mode.
 * Types go to the component registry and handlers to the method bindings, both under the same type
 * name. It also hands the stage-dealing function to the scene navigator, which then needs no
 * BlockSpawner object.
 */
#include "challenge/challenge_components.h"

#include <utility>

#include "challenge/arcade_mode_dialog.h"
#include "challenge/block_spawner.h"
#include "challenge/challenge_cell.h"
#include "challenge/challenge_clear_dialog.h"
#include "challenge/challenge_continue_dialog.h"
#include "challenge/challenge_list_controller.h"
#include "challenge/challenge_small_dialogs.h"
#include "challenge/infinite_challenge_clear_dialog.h"
#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "framework/navigation/scene_navigator.h"

namespace bm {

// Has to run before a template that names these types is built.
void RegisterChallengeComponents() {
    using L = ChallengeListController;
    ComponentRegistry::Register<L>("ChallengeListController");
    // The names are plain strings, so renaming a method in C++ does not change what templates must
    // write; the two have to be kept in step by hand.
    MethodBindings::Register<L>("ChallengeListController", "OnBackClicked", &L::OnBackClicked);
    ComponentRegistry::Register<ChallengeCell>("ChallengeCell");

    ComponentRegistry::Register<ArcadeModeDialog>("ArcadeModeDialog");
    // The revive dialogs bind their buttons themselves when they show.
    ComponentRegistry::Register<ChallengeClearDialog>("ChallengeClearDialog");
    ComponentRegistry::Register<InfiniteChallengeClearDialog>("InfiniteChallengeClearDialog");
    using K = ChallengeContinueDialog;
    ComponentRegistry::Register<K>("ChallengeContinueDialog");
    // The handlers share one signature, so a table and one loop bind them. A new button of this
    // dialog needs a row here.
    const std::pair<const char*, void (K::*)()> continueButtons[] = {
        {"OnUseCoinButtonClicked", &K::OnUseCoinButtonClicked},
        {"OnVideonButtonClick", &K::OnVideonButtonClick},
        {"OnCancelButtonClicked", &K::OnCancelButtonClicked},
    };
    for (const auto& [name, method] : continueButtons)
        MethodBindings::Register<K>("ChallengeContinueDialog", name, method);

    using G = ChallengeGuideDialog;
    ComponentRegistry::Register<G>("ChallengeGuideDialog");
    MethodBindings::Register<G>("ChallengeGuideDialog", "OnOKButtonClick", &G::OnOKButtonClick);
    MethodBindings::Register<G>("ChallengeGuideDialog", "OnCloseClicked", &G::OnCloseClicked);
    using C = ChallengeChapterCompleteDialog;
    ComponentRegistry::Register<C>("ChallengeChapterCompleteDialog");
    MethodBindings::Register<C>("ChallengeChapterCompleteDialog", "OnMenuBtnClick",
                                &C::OnMenuBtnClick);
    MethodBindings::Register<C>("ChallengeChapterCompleteDialog", "OnNextBtnClick",
                                &C::OnNextBtnClick);
    // GetStageDifficulity is static, which is why its bare address can be passed.
    SceneNavigator::SetStageDealer(&BlockSpawner::GetStageDifficulity);
}

}  // namespace bm
