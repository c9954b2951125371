// The level scene's set-up: the HUD canvas "LevelUI" bound by its paths, the limits with their
// reminders on a level's first entry, and the pass-rate banner.
#include <string>

#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/helpers/shown.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/hard_level_dialog_context.h"
#include "level/hud/heart_progress.h"
#include "level/hud/level_progress_setter.h"
#include "level/hud/star_progress.h"
#include "level/limit_remind_dialog_context.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"
#include "rewards/shop_helper.h"

namespace bm {
namespace {

// Entries whose targets the game does not ship yet stay hidden rather than dead: whatever the
// free-coins button is to offer in a level.
constexpr bool kFreeCoinsButtonShips = false;

// A null root, an unknown path and an absent component all give null, so lookups can be chained
// and only the final result needs a test.
template <class T>
T* ComponentAt(GameObject* root, std::string_view path) {
    GameObject* object = root ? root->FindChild(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// A null object is skipped, so parts that a scene lacks can be hidden without a check at each
// call.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Tests against Normal rather than listing the scrolling modes: ContinuousVertical gives true, and
// so would a mode added later.
bool GameController::IsUnlimitedMapMode(GameMode mode) {
    return mode != GameMode::Normal;
}

// Binds the HUD by path and sets what is visible for this kind of level: tutorial, normal or
// challenge. A missing bar is logged but does not stop the set-up, because the lookups below give
// null and their results are tested before use.
void GameController::SetupUIElements() {
    const bool challenge = SceneNavigator::mIsChallenge;
    const bool tutorial = GameRecord::IsTutorialLevel(GameRecord::CurrentLevel());
    GameObject* ui = levelUI.Get();
    GameObject* bar = ui ? ui->FindChild("NavBar") : nullptr;
    if (!bar)
        Log::Error("level scene " + World::Get().activeSceneName() + " has no LevelUI/NavBar");
    auto inBar = [bar](std::string_view path) { return bar ? bar->FindChild(path) : nullptr; };
    // Returns the button so that the caller can keep it; a missing button, or one without a Button
    // component, gives null and gets no listener.
    auto bind = [this, bar](std::string_view path, void (GameController::*handler)()) {
        Button* button = ComponentAt<Button>(bar, path);
        if (button) button->onClick.AddListener(this, handler);
        return button;
    };

    if (!backgroundPrefab.empty()) {
        background = Templates::Instantiate(backgroundPrefab);
        // The slide-ins and the theme's backdrop find it by the name of a template copy.
        if (GameObject* bg = background.Get()) bg->SetName("Background(Clone)");
        // Scrolling modes need a backdrop larger than one screen: the sprite is set to 120 by 240
        // and the whole object is moved 40 down.
        if (GameObject* bg = background.Get(); bg && IsUnlimitedMapMode(gameMode)) {
            if (auto* sprite = bg->GetComponent<SpriteRenderer>()) sprite->size = {120, 240};
            bg->transform().Translate({0, -40, 0});
        }
    }

    targetStar = GameObject::Find("Level/Target");
    bind("RestartButton", &GameController::OnRestartClicked);
    bind("BackButton", &GameController::OnBackClicked);
    bind("PauseButton", &GameController::OnPauseClicked);

    // InkText is looked up below InkButton, and OnInkDidChange must follow the binding because it
    // writes the current stock into inkText.
    if (GameObject* ink = inBar("InkButton")) {
        bind("InkButton", &GameController::OnInkButtonClicked);
        inkText = ComponentAt<Text>(ink, "InkText");
        OnInkDidChange();
    }

    // Each button shows the present state and its click switches to the other one: RecordOffButton
    // is visible while recording is off and turns it on.
    recordOff = bind("RecordOffButton", &GameController::onRecordOffClick);
    recordOn = bind("RecordButton", &GameController::onRecordOnClick);
    // The tutorial test comes first, so a tutorial level hides both recording buttons and the ink
    // button even when the community features are enabled. Otherwise exactly one of the two
    // recording buttons follows videoRecordStatus, or both are hidden.
    if (tutorial) {
        SetShown(recordOn, false);
        SetShown(recordOff, false);
        SetShown(inBar("InkButton"), false);
    } else if (UserStrategy::ShouldShowCommunity()) {
        SetShown(recordOn, Reg::Get().videoRecordStatus);
        SetShown(recordOff, !Reg::Get().videoRecordStatus);
    } else {
        SetShown(recordOn, false);
        SetShown(recordOff, false);
    }

    // Both conditions are needed, so while kFreeCoinsButtonShips is false the container stays
    // hidden whatever the strategy says.
    SetShown(inBar("FreeButtonContainer"),
             UserStrategy::ShouldShowFreeCoinBtn() && kFreeCoinsButtonShips);

    shopButton = bind("ShopEntryContainer/ShopButton", &GameController::OnSpinButtonClick);
    shopButtonRedDot = ComponentAt<UiImage>(bar, "ShopEntryContainer/ShopButton/MarkImage");
    if (Button* shop = shopButton.Get()) {
        auto* rect = shop->gameObject()->GetComponent<RectTransform>();
        // The cosmetics shop it opens may not ship yet: then the entry stays out of sight.
        if (!DialogUtil::IsAvailable("InkBottlesShopDialog")) shop->gameObject()->SetActive(false);
        // With the skin entry enabled the button sits at its anchor; otherwise it is shifted by
        // 200 in y. This sets only the position, so a button deactivated above stays inactive.
        if (UserStrategy::ShouldShowShopSkinBtn()) {
            if (Reg::Get().isShowShopEntryInGamePage)
                ShowShopSkinAnim(shopButtonRedDot.Get());
            else
                SetShown(shopButtonRedDot, false);
            // Cleared after it has been read, so the red dot is animated once for each time the
            // flag is set and later set-ups hide it.
            Reg::Get().isShowShopEntryInGamePage = false;
            if (rect) rect->SetAnchoredPosition({0, 0});
        } else if (rect) {
            rect->SetAnchoredPosition({0, 200});
        }
    }

    heartProgress = inBar("HeartProgress");
    // Normal levels use the star meter and the limits, challenges use the hearts. The row gets its
    // remaining count before it is activated.
    if (!challenge) {
        SetShown(heartProgress.Get(), false);
        starProgress = inBar("StarProgress");
        // The meter takes its two-star and three-star ink targets from levelInfo, so without that
        // data it is hidden.
        if (!levelInfo) {
            SetShown(starProgress.Get(), false);
        } else if (StarProgress* meter = StarMeter()) {
            meter->SetTargetLength(levelInfo->TwoStarInk, levelInfo->ThreeStarInk);
        }
        ApplyLimits();
    } else if (GameObject* hearts = heartProgress.Get()) {
        if (auto* row = hearts->GetComponent<HeartProgress>())
            row->InitCount(GameRecord::GetRemainingCount(challengeId));
        hearts->SetActive(true);
    }

    eraserButton = bind("EraserButton", &GameController::OnEraserClicked);
    // The eraser is offered only in the scrolling modes; on a fixed screen it is bound but hidden.
    SetShown(eraserButton, IsUnlimitedMapMode(gameMode));
    eraserGuideMaskImage = ComponentAt<UiImage>(bar, "EraserGuideMaskImage");
    hintGuideMaskImage = ComponentAt<UiImage>(bar, "HintGuideMaskImage");
    shopGuideMaskImage = ComponentAt<UiImage>(bar, "ShopGuideMaskImage");
    if (UserStrategy::ShouldShowShopGuide() && shopGuideMaskImage)
        ShowShopGuide();
    else
        SetShown(shopGuideMaskImage, false);
    InitHintButton();

    // Looked up from the canvas root, since this button lies outside NavBar.
    skipButton = ComponentAt<Button>(ui, "SkipButton");
    if (skipButton && UserBehaviour::Instance().IsSkipLevelEnable()) {
        // The delayed call holds a weak handle of its own, because the button may be destroyed
        // before the delay is over.
        Weak<Button> skip = skipButton;
        Invoke(2, [skip] { SetShown(skip, true); });
    }

    levelProgress = ui ? ui->FindChild("LevelProgress") : nullptr;
    coinText = ComponentAt<Text>(bar, "CoinText");
    bind("CoinText", &GameController::OnCoinTextClicked);
    CoinSetter::isPositionRight = false;
    if (coinText)
        if (auto* counter = coinText->gameObject()->GetComponent<CoinSetter>())
            counter->SetPageName(challenge ? "cl" : "game");

    // Outside challenges the pause button takes the place of the back button. A challenge leaves
    // both as the scene set them.
    if (!challenge) {
        SetShown(inBar("PauseButton"), true);
        SetShown(inBar("BackButton"), false);
        levelText = ComponentAt<Text>(ui, "LevelInfo/LevelText");
        levelInfoTxt = ComponentAt<Text>(ui, "LevelInfo");
        // A tutorial level shows its position among the tutorial levels; any other level hides
        // that row and animates the level number in.
        if (tutorial) {
            SetShown(levelProgress.Get(), true);
            if (GameObject* row = levelProgress.Get())
                if (auto* setter = row->GetComponent<LevelProgressSetter>())
                    setter->UpdateLevelInfo(GameRecord::CurrentLevel(),
                                            GameRecord::TutorialLevelCount());
        } else {
            SetShown(levelProgress.Get(), false);
            if (Text* number = levelText.Get())
                number->text =
                    std::to_string(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()));
            SetShown(levelInfoTxt, true);
            PlayLevelAnim(levelInfoTxt.Get(), levelText.Get());
        }
        // Skipped on a retry, and also when ShowLimitReminder has set the delay flag: the banner
        // then comes from the reminder's callback, so the two do not open together.
        if (!isHardLevelDialogDelay && GameRecord::CurrentLevel() != GameRecord::retryLevel)
            ShowHardLevelDialog();
    } else if (InChallengeLevel()) {
        SetUpChallengeUIElement();
    }

    // An empty translation leaves the text already in the scene unchanged.
    if (levelInfo && !levelInfo->titleTipKey.empty()) {
        std::string tip = LocalizedText::Text(levelInfo->titleTipKey);
        if (!tip.empty())
            if (GameObject* tipObject = GameObject::Find("Canvas/TipText"))
                if (auto* text = tipObject->GetComponent<Text>()) text->text = tip;
    }
}

// Opens the line or ink reminder and chains the pass-rate banner to it. On a retry it returns
// before touching the delay flag, so no reminder is shown.
void GameController::ShowLimitReminder(bool linesLimit) {
    if (GameRecord::CurrentLevel() == GameRecord::retryLevel) return;
    isHardLevelDialogDelay = true;
    // Holds the controller weakly: the callback may run after the scene has gone, and then it does
    // nothing.
    auto after = [self = Weak<GameController>(this)] {
        if (GameController* c = self.Get()) c->ShowHardLevelDialog();
    };
    if (linesLimit)
        DialogUtil::ShowDialogWithContext("MissionRemindDialog",
                                          MissionRemindDialogContext(limitedPens, after));
    else
        DialogUtil::ShowDialogWithContext("InkLimitRemindDialog",
                                          InkLimitRemindDialogContext(limitedInk, after));
}

// Called from SetupUIElements for the first value. A scene without InkButton leaves inkText null,
// and the call has no effect.
void GameController::OnInkDidChange() {
    // The ink stock as the shop writes it, never as unlimited here.
    if (Text* text = inkText.Get())
        text->text = ShopHelper::FormatInk(false, GameRecord::InkVolume());
}

// A missing levelInfo or a PassRate of zero or less means that the level has no banner.
void GameController::ShowHardLevelDialog() {
    if (!levelInfo || levelInfo->PassRate <= 0) return;
    // Copied into a local so that both nested callbacks can capture it by value; they run after
    // this method has returned.
    float rate = levelInfo->PassRate;
    Invoke(0.2f, [this, rate] {
        // The dialog is created inside the callback rather than here, so it opens only when its
        // turn comes. Null reports that it could not be opened.
        ShowBannerInTurn([rate]() -> GameObject* {
            Dialog* banner =
                DialogUtil::ShowDialogWithContext("HardLevelDialog", HardLevelDialogContext(rate));
            return banner ? banner->gameObject() : nullptr;
        });
    });
}

// isFromStickManNotify works as a latch: the first call after such a start leaves challenge mode,
// and later calls do not, so a challenge entered afterwards keeps its mode.
void GameController::OnHandledFromNotification() {
    Reg& reg = Reg::Get();
    if (PlatformUtils::IsFromStickManNotify() && !reg.isFromStickManNotify) {
        SceneNavigator::mIsChallenge = false;
        reg.isFromStickManNotify = true;
    }
}

}  // namespace bm
