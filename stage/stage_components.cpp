/*
 * Connects the stage code to the rest of the program at startup. Component types are registered
 * under the names templates use, and click methods under a pair of component and method name.
 * After that, callbacks are handed to the play button, the result page and the platform layer, so
 * that those can ask for stage facts without including the stage store themselves. The callbacks
 * look the store up when they are called, not when they are installed.
 */
#include "stage/stage_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "framework/effects/play_button.h"
#include "platform/platform_utils.h"
#include "screens/win_page_dialog.h"
#include "stage/booster_button.h"
#include "stage/flappy_surprise.h"
#include "stage/guide_video_dialog.h"
#include "stage/heart_count_setter.h"
#include "stage/home_controller_new.h"
#include "stage/play_game_guide_dialog.h"
#include "stage/spot_light.h"
#include "stage/stage_controller.h"
#include "stage/stage_guide_dialog.h"
#include "stage/stage_guide_overlays.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stage_lights_frame_controller.h"
#include "stage/stage_reward_hooks.h"
#include "stage/stage_scene.h"
#include "stage/stage_showcase_dialog.h"
#include "stage/stage_upgrade_anim.h"
#include "stage/stage_upgrade_button.h"
#include "stage/stage_upgrade_msg.h"
#include "stage/stick_upgrade_manager.h"
#include "stage/stickman_showcase_dialog.h"
#include "stage/touch_screen_effects.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {

// Has to run before a template that names one of these components is loaded, since the lookup goes
// by these strings. They are separate from the C++ names: renaming a class or method here does not
// rename it in the templates, so the string has to stay as the templates have it.
void RegisterStageComponents() {
    // Registering the type creates no store. Instance() can still return null afterwards, which is
    // why the callbacks further down test it.
    ComponentRegistry::Register<StickUpgradeManager>("StickUpgradeManager");
    ComponentRegistry::Register<StageController>("StageController");
    ComponentRegistry::Register<TouchScreenEffects>("TouchScreenEffects");
    ComponentRegistry::Register<BoosterButton>("BoosterButton");
    // A component with a button needs this second entry as well: Register alone makes the type
    // known, while the binding lets a template call the method by name.
    MethodBindings::Register<BoosterButton>("BoosterButton", "OnBoosterClicked",
                                            &BoosterButton::OnBoosterClicked);
    ComponentRegistry::Register<StageUpgradeButton>("StageUpgradeButton");
    MethodBindings::Register<StageUpgradeButton>("StageUpgradeButton", "OnUpgradeItemClicked",
                                                 &StageUpgradeButton::OnUpgradeItemClicked);
    ComponentRegistry::Register<StageItemUpgradedDialog>("StageItemUpgradedDialog");
    MethodBindings::Register<StageItemUpgradedDialog>("StageItemUpgradedDialog", "OnButtonClicked",
                                                      &StageItemUpgradedDialog::OnButtonClicked);
    ComponentRegistry::Register<HeartCountSetter>("HeartCountSetter");
    ComponentRegistry::Register<AdjustHearCountPerTouch>("AdjustHearCountPerTouch");
    ComponentRegistry::Register<StageUpgradeMsg>("StageUpgradeMsg");
    MethodBindings::Register<StageUpgradeMsg>("StageUpgradeMsg", "OnOkButtonClick",
                                              &StageUpgradeMsg::OnOkButtonClick);
    ComponentRegistry::Register<StageUpgradeAnim>("StageUpgradeAnim");
    // Both lights frame controllers are needed. StageController looks for
    // StageLightsFrameController2 on the placed frame first and falls back to
    // StageLightsFrameController.
    ComponentRegistry::Register<StageLightsFrameController2>("StageLightsFrameController2");
    ComponentRegistry::Register<StageLightsFrameController>("StageLightsFrameController");
    ComponentRegistry::Register<SpotLight>("SpotLight");
    // SpotLight holds a weak reference to a RotationPivot and passes its angles there; without
    // this type its beams would still grow in but not sweep.
    ComponentRegistry::Register<RotationPivot>("RotationPivot");
    ComponentRegistry::Register<FlappySurprise>("FlappySurprise");
    ComponentRegistry::Register<StageScene>("StageScene");
    ComponentRegistry::Register<PlayGameGuideDialog>("PlayGameGuideDialog");
    MethodBindings::Register<PlayGameGuideDialog>("PlayGameGuideDialog", "OnPlayButtonClicked",
                                                  &PlayGameGuideDialog::OnPlayButtonClicked);
    ComponentRegistry::Register<WelcomeBackStageDialog>("WelcomeBackStageDialog");
    MethodBindings::Register<WelcomeBackStageDialog>("WelcomeBackStageDialog", "OnClaimClicked",
                                                     &WelcomeBackStageDialog::OnClaimClicked);
    // Claim, video and close are bound one by one, so a further button on this dialog needs its
    // own entry here.
    MethodBindings::Register<WelcomeBackStageDialog>("WelcomeBackStageDialog", "OnVideoClicked",
                                                     &WelcomeBackStageDialog::OnVideoClicked);
    MethodBindings::Register<WelcomeBackStageDialog>("WelcomeBackStageDialog", "OnCloseClicked",
                                                     &WelcomeBackStageDialog::OnCloseClicked);
    ComponentRegistry::Register<StageGuide>("StageGuide");
    ComponentRegistry::Register<StageGuideDialog>("StageGuideDialog");
    MethodBindings::Register<StageGuideDialog>("StageGuideDialog", "OnPlayClicked",
                                               &StageGuideDialog::OnPlayClicked);
    ComponentRegistry::Register<GuideVideoDialog>("GuideVideoDialog");
    MethodBindings::Register<GuideVideoDialog>("GuideVideoDialog", "OnPlayClicked",
                                               &GuideVideoDialog::OnPlayClicked);
    MethodBindings::Register<GuideVideoDialog>("GuideVideoDialog", "OnCloseClicked",
                                               &GuideVideoDialog::OnCloseClicked);
    // These three guides get no method binding here, so their templates cannot name a click method
    // of theirs unless one is added.
    ComponentRegistry::Register<TapToStartGuide>("TapToStartGuide");
    ComponentRegistry::Register<StageSwipeGuide>("StageSwipeGuide");
    ComponentRegistry::Register<StageUpgradeGuide>("StageUpgradeGuide");
    ComponentRegistry::Register<StageShowcaseCell>("StageShowcaseCell");
    ComponentRegistry::Register<StageShowcaseDialog>("StageShowcaseDialog");
    // The bound method is Close itself, so the button leaves by the same call that code uses to
    // close the dialog.
    MethodBindings::Register<StageShowcaseDialog>("StageShowcaseDialog", "Close",
                                                  &StageShowcaseDialog::Close);
    ComponentRegistry::Register<StickmanDressCell>("StickmanDressCell");
    MethodBindings::Register<StickmanDressCell>("StickmanDressCell", "OnClicked",
                                                &StickmanDressCell::OnClicked);
    ComponentRegistry::Register<StickmanShowcaseDialog>("StickmanShowcaseDialog");
    MethodBindings::Register<StickmanShowcaseDialog>("StickmanShowcaseDialog", "Close",
                                                     &StickmanShowcaseDialog::Close);
    ComponentRegistry::Register<HomeControllerNew>("HomeControllerNew");
    using H = HomeControllerNew;
    // The member pointer type in the table admits just methods that take nothing and return
    // nothing. A handler with an argument would not compile here and needs a wrapper. The names
    // repeat the method names by hand, so a new home button means one new row with both halves
    // matching.
    const std::pair<const char*, void (H::*)()> homeButtons[] = {
        {"OnStartClick", &H::OnStartClick},
        {"OnSettingsClicked", &H::OnSettingsClicked},
        {"OnBottleShopClicked", &H::OnBottleShopClicked},
        {"OnInkButtonClicked", &H::OnInkButtonClicked},
        {"OnStickmanEntryClicked", &H::OnStickmanEntryClicked},
        {"OnRemoveAdsClicked", &H::OnRemoveAdsClicked},
        {"OnStageStatusClicked", &H::OnStageStatusClicked},
        {"OnChallengeClicked", &H::OnChallengeClicked},
        {"OnHiFiLevelUpClicked", &H::OnHiFiLevelUpClicked},
    };
    // Each row becomes one binding under the same component name, which matches the name
    // registered above.
    for (auto& [name, method] : homeButtons)
        MethodBindings::Register<H>("HomeControllerNew", name, method);

    // The home play button lights up while the coins buy no stage upgrade.
    PlayButton::stageUpgrades = []() -> std::optional<PlayButton::AffordableUpgrades> {
        // Looked up on each call, because the store can come and go while this callback stays
        // installed. Having no store gives nullopt, which the caller can tell apart from a store
        // where both counts are 0.
        StickUpgradeManager* store = StickUpgradeManager::Instance();
        if (!store) return std::nullopt;
        return PlayButton::AffordableUpgrades{store->GetStickUpgradeCount(),
                                              store->GetItemUpgradeCount()};
    };
    // The result page asks the stage store of its template about its offers.
    WinPageDialog::stageStore = [](int display) -> std::optional<WinPageDialog::StageStoreFacts> {
        StickUpgradeManager* store = StickUpgradeManager::Instance();
        if (!store) return std::nullopt;
        // The guide item is reduced to whether there is one for this display; the item itself does
        // not leave the stage code. The other two values are the count of stickman upgrades and
        // the total stickman level, in the order of the struct's fields.
        return WinPageDialog::StageStoreFacts{store->GetUnlockUpgradeGuideItem(display).has_value(),
                                              store->GetStickUpgradeCount(),
                                              store->GetTotalStickmanUpgradeLevel()};
    };
    StageRewardHooks::Install();
    // Hands over a function, not a finished text, so the amount is worked out anew whenever the
    // platform layer asks. It captures nothing and so depends on no object staying alive.
    PlatformUtils::SetWelcomeBackMaxFansSource([] {
        return WelcomeBackStageDialog::ConvertHeartsAmountToString(
            WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts());
    });
}

}  // namespace bm
