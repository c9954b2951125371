/*
 * Declares a page controller with two ways in: click methods without arguments, which templates
 * reach by name, and private handlers that take an AppEvent. The float pig methods share state,
 * namely an enable flag, a weak pointer to the object on show and the handle of the routine that
 * hides it. Changes to showing or hiding it have to keep these three in step.
 */
#pragma once
// The stage home page: the stickman stage with its upgrade and booster buttons, the Play button,
// the entries to the shops, wardrobe, venues, settings and challenges, the popups at start and
// the flying pig that comes by from time to time.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/events/app_event.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class BoosterButton;
class GameObject;
class StageController;
class StageUpgradeButton;
class Text;

class HomeControllerNew : public BasePageController {
public:
    static constexpr float kPigDelay = 3.0f;
    static constexpr float kPigStay = 23.0f;

    Weak<GameObject> stickmanEntryButton;
    Weak<GameObject> removeAdButton;
    Weak<GameObject> shopButton;
    Weak<GameObject> stageStatusButton;
    Weak<Text> playLevel;
    Weak<GameObject> panel;
    Weak<StageUpgradeButton> itemUpgradeButton;
    Weak<StageUpgradeButton> stickmanUpgradeButton;
    Weak<BoosterButton> boosterButton;
    std::string stageUpgradeMsgPrefab;
    Weak<StageController> stageController;
    Weak<GameObject> challengeButton;
    std::string flappySurprisePrefab;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnStartClick();
    void OnSettingsClicked();
    void OnBottleShopClicked();
    void OnInkButtonClicked();
    void OnStickmanEntryClicked();
    void OnRemoveAdsClicked();
    void OnStageStatusClicked();
    void OnChallengeClicked();
    // Does nothing, but the component registration binds it by name, so it has to stay as long as
    // that entry does.
    void OnHiFiLevelUpClicked() {}

    void UpdateUpgradeButtons();
    void ShowFloatPig();
    void ShowFlappySurprise();
    // The callback may be empty, as HideFloatPig passes {}. Test it before the call, since calling
    // an empty std::function throws.
    void HideFlappySurprise(std::function<void()> onComplete);
    void HideFloatPig() { HideFlappySurprise({}); }
    void StartHideFloatPigTask();
    void DestroyHideFloatPigTask();
    void ShowStageUpgradeMsg();

    bool isEnableShowFloatPig() const { return isEnableShowFloatPig_; }
    // Null while no such object is held, so callers have to test the result.
    GameObject* flappySurpriseObj() const { return flappySurpriseObj_.Get(); }

private:
    void HideByProgress();
    void ShowDailyOrNotified();
    void ShowPopupAtStart();
    void OnFlappySurpriseClicked();
    void OnStartGame(const AppEvent<>& e);
    // Accepts the event and ignores it.
    void OnUpgradeClosed(const AppEvent<>&) {}
    void OnStageLevelUpMsg(const AppEvent<>&) { ShowStageUpgradeMsg(); }

    bool isEnableShowFloatPig_ = false;
    bool isFirstLaunch = false;
    bool isHideWelcomeDialog = false;
    RoutineHandle hideFloatPigCoroutine;
    Weak<GameObject> flappySurpriseObj_;
    bool listening_ = false;
};

}  // namespace bm
