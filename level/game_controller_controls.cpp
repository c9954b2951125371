// The bar's controls: restart, back, pause and the back key, the ink and coin labels that open
// the coin shop, the cosmetics-shop button with its red dot, the eraser of scrolling levels, and
// the guides with their masks, which the back key hides first.
#include <string>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/fade_up_away.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/game_controller.h"
#include "level/offers/hint_guide_hand.h"
#include "level/pause_dialog_context.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "rewards/shop_dialog.h"

namespace bm {
namespace {

// Handles the taps on the level's bar and the guides laid over it. A guide switches the painter
// off, shows a clear mask, fades it in and then puts up a pointing hand; the matching Hide method
// goes through HideGuide, which undoes this. The three guides share one hand reference. Button
// handlers mostly check _isFreeze before they act on the level, while tracking and the stopping of
// a recording may happen even when the press is otherwise ignored.
constexpr int kEraserCost = 100;
constexpr Vec3 kGuideHandOffset{0.15f, 0.6f, 0};
constexpr float kShopGuideDelay = 1;

// A mask under an inactive parent counts as not shown, and so does one whose object is gone.
bool MaskShown(const Weak<UiImage>& mask) {
    UiImage* image = mask.Get();
    return image && image->gameObject()->activeInHierarchy();
}

void Hide(const Weak<UiImage>& image) {
    if (UiImage* i = image.Get()) i->gameObject()->SetActive(false);
}

const char* PageName() {
    return SceneNavigator::mIsChallenge ? "cl" : "game";
}

UiImage* WhiteGround(UiImage& mask) {
    GameObject* bg = mask.gameObject()->FindChild("WhiteBg");
    return bg ? bg->GetComponent<UiImage>() : nullptr;
}

// A guide's mask and its white ground shown, still clear.
void ShowClearMask(UiImage& mask) {
    // The alpha is cleared before the mask is activated; otherwise it could show for a moment at
    // its earlier darkness.
    mask.color.a = 0;
    if (UiImage* white = WhiteGround(mask)) white->color.a = 0;
    mask.gameObject()->SetActive(true);
}

// They darken the level around the guided button, on real time.
std::shared_ptr<Sequence> FadeInMask(UiImage& mask, float seconds) {
    // The sequence is returned so that callers can append what must wait for the end of the fade,
    // such as the hand.
    auto fade = Sequence::Create();
    fade->Append(Tweens::Fade(mask, 0.8f, seconds));
    if (UiImage* white = WhiteGround(mask)) fade->Join(Tweens::Fade(*white, 1, seconds));
    fade->SetUnscaledTime().SetLink(mask.gameObject());
    return fade;
}

}  // namespace

void GameController::OnRestartClicked() {
    if (_isFreeze || IsCameraMoving()) return;
    // Recorded ahead of both branches, while inkUsed still belongs to the attempt being given up.
    UserBehaviour::Instance().RecordUnfinishedLevel(currentLevel, inkUsed);
    if (InChallengeLevel()) {
        SpendChallengeTry();
    } else {
        RestartLevel();
        RecordRetryEvent();
        // The hint did not bring the win: the reloaded level offers to skip it.
        if (hasShownHint()) UserBehaviour::Instance().SetSkipLevelEnable(true);
    }
    UserBehaviorUtil::TrackUserBehavior("game", "retry", true);
}

void GameController::RecordRetryEvent() {
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(currentLevel);
    params["coin_volume"] = GameRecord::CoinsVolume();
    FirebaseAnalyticsUtil::SendEvent("retry", params.dump());
}

// Recording is cancelled before the freeze test, so a press during a freeze stops it without
// leaving the level.
void GameController::OnBackClicked() {
    CancleRecord();
    Reg::Get().videoRecordStatus = false;
    if (_isFreeze) return;
    if (InChallengeLevel())
        ShowContinueDialog();
    else
        SceneNavigator::GoBack();
}

// Leaves without the continue dialog that OnBackClicked shows in a challenge, and during a freeze
// does nothing at all.
void GameController::OnBack() {
    if (_isFreeze) return;
    Reg::Get().videoRecordStatus = false;
    SceneNavigator::GoBack();
}

void GameController::OnNextLevelClick() {
    GotoLevel(currentLevel + 1);
}

void GameController::OnPauseClicked() {
    CancleRecord();
    Reg::Get().videoRecordStatus = false;
    if (!_isFreeze) OpenPauseDialog();
    UserBehaviorUtil::TrackUserBehavior(PageName(), "pause", true);
}

void GameController::OpenPauseDialog() {
    // Sent each time the pause dialog is opened, by button or back key, so one attempt can log
    // level_undone more than once.
    LogUnCompleteStatus();
    DialogUtil::ShowDialogWithContext("PauseDialog",
                                      PauseDialogContext(SceneNavigator::mIsChallenge));
}

// The masks are tested before the freeze, so a guide can be dismissed even while the level is
// frozen. One press closes at most one guide, and the pause dialog needs another.
bool GameController::HandleBackEvent() {
    if (MaskShown(hintGuideMaskImage))
        HideHintGuide();
    else if (MaskShown(shopGuideMaskImage))
        HideShopGuide();
    else if (MaskShown(eraserGuideMaskImage))
        HideEraserGuide();
    else if (!_isFreeze)
        OpenPauseDialog();
    // The result is true even when a freeze made the press do nothing.
    return true;
}

void GameController::LogUnCompleteStatus() {
    UserBehaviour& behaviour = UserBehaviour::Instance();
    nlohmann::ordered_json params;
    params["ink_used"] = inkUsed;
    params["level_name"] = GameRecord::GetLevelName(currentLevel);
    params["retry_times"] = behaviour.GetRetryCount(currentLevel);
    params["use_hint_count"] = behaviour.GetUseHintCount(currentLevel);
    params["coin_volume"] = GameRecord::CoinsVolume();
    params["line_length"] = usedPens;
    params["consume_time"] = UserStrategy::GetLevelConsumeTime();
    FirebaseAnalyticsUtil::SendEvent("level_undone", params.dump());
}

void GameController::OnInkButtonClicked() {
    ShopDialog::ShowDialog(false);
}

void GameController::OnSpinButtonClick() {
    DialogUtil::ShowDialog("InkBottlesShopDialog");
    UserBehaviorUtil::TrackUserBehavior("game", "shop", true);
    StopShopSkinAnim();
}

void GameController::ShowShopSkinAnim(UiImage* dot) {
    if (!dot) return;
    Transform& t = dot->transform();
    dot->gameObject()->SetActive(true);
    // The scale is put back to 1 because StopShopSkinAnim can kill an earlier pulse in the middle
    // of a beat.
    t.SetLocalScale({1, 1, t.localScale().z});
    auto pulse = Sequence::Create();
    // One round lasts 1.7 s: a 0.8 s rest, a 0.4 s beat, a 0.1 s gap and a second 0.4 s beat. It
    // repeats until killed.
    pulse->AppendInterval(0.8f)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(t, 1.2f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f));
    pulse->SetLoops(-1).SetLink(dot->gameObject());
    shopBtnSeq = pulse;
}

void GameController::StopShopSkinAnim() {
    // Dropping the reference after the kill makes a second call harmless: it merely hides the dot
    // again.
    if (shopBtnSeq) {
        shopBtnSeq->Kill();
        shopBtnSeq.reset();
    }
    Hide(shopButtonRedDot);
}

void GameController::OnCoinTextClicked() {
    if (CPlayerPrefs::IsFirstOpenShop() && MaskShown(shopGuideMaskImage)) HideShopGuide();
}

void GameController::HideGuide(const Weak<UiImage>& mask) {
    Hide(mask);
    if (GameObject* p = painter.Get()) p->SetActive(true);
    if (GameObject* hand = hintGuideHand.Get()) {
        // Deactivating first hides the hand at once, without relying on when Destroy takes effect.
        hand->SetActive(false);
        Destroy(hand);
    }
    hintGuideHand.Reset();
}

void GameController::HideHintGuide() {
    isUseHintGuide = false;
    HideGuide(hintGuideMaskImage);
    if (Text* coins = coinText.Get()) coins->gameObject()->SetActive(true);
}

void GameController::HideShopGuide() {
    HideGuide(shopGuideMaskImage);
}

void GameController::HideEraserGuide() {
    HideGuide(eraserGuideMaskImage);
    // The guide stopped play; leaving it by any way (the back key too) lets the level go on.
    PauseHolds::Release(this);
}

void GameController::ShowEraserGuide(const AppEvent<>&) {
    if (!UserStrategy::ShouldShowEraserGuide()) return;
    UiImage* mask = eraserGuideMaskImage.Get();
    if (!mask) return;
    // The painter is off while the guide is up, so that a touch meant for the guide does not draw
    // a line; HideGuide switches it back on.
    if (GameObject* p = painter.Get()) p->SetActive(false);
    ShowClearMask(*mask);
    // Play is held only once the 0.4 s fade is over, together with the arrival of the hand.
    // HideEraserGuide releases that hold.
    FadeInMask(*mask, 0.4f)->AppendCallback([this] {
        if (Button* eraser = eraserButton.Get())
            hintGuideHand = HintGuideHand::ShowOn(eraser->transform(), kGuideHandOffset);
        // Makes the next eraser tap free: OnEraserClicked clears the flag, closes the guide and
        // takes no coins.
        isFreeUseEraser = true;
        PauseHolds::Hold(this);
        CPlayerPrefs::SetShowEraserGuide(true);
    });
}

void GameController::ShowShopGuide() {
    UiImage* mask = shopGuideMaskImage.Get();
    if (!mask) return;
    if (GameObject* p = painter.Get()) p->SetActive(false);
    ShowClearMask(*mask);
    Button* coins = coinText ? coinText->gameObject()->GetComponent<Button>() : nullptr;
    // The coin button stays dead until the hand points at it, 1.8 s later: a 1 s delay plus the
    // 0.8 s fade. A tap in between would act before the guide has explained itself.
    if (coins) coins->interactable = false;
    Timer::Schedule(
        kShopGuideDelay,
        [this] {
            // The mask and the counter are looked up again at each stage, since either may have
            // gone during the wait.
            UiImage* m = shopGuideMaskImage.Get();
            if (!m) return;
            FadeInMask(*m, 0.8f)->AppendCallback([this] {
                Text* counter = coinText.Get();
                if (!counter) return;
                if (auto* button = counter->gameObject()->GetComponent<Button>())
                    button->interactable = true;
                hintGuideHand = HintGuideHand::ShowOn(counter->transform(), kGuideHandOffset);
            });
        },
        this);
}

void GameController::OnEraserClicked() {
    // The free use returns early, so it skips the price, the floating "-100" and the tracking
    // calls below.
    if (isFreeUseEraser) {
        isFreeUseEraser = false;
        HideEraserGuide();
        EraseLines();
        Time::SetTimeScale(1);
        return;
    }
    // Exactly 100 coins are enough. With 99 nothing is erased and the coin shop opens instead.
    if (GameRecord::CoinsVolume() >= kEraserCost) {
        GameRecord::CostCoins(kEraserCost);
        EraseLines();
        if (GameObject* ui = levelUI.Get())
            FadeUpAway::ShowText(&ui->transform(), "-" + std::to_string(kEraserCost));
        PlatformUtils::ReportEvent("continuous", "eraser", "use");
    } else {
        DialogUtil::ShowDialog(ShopDialog::kName);
        PlatformUtils::ReportEvent("continuous", "eraser", "popshop");
    }
    UserBehaviorUtil::TrackUserBehavior("cl", "earser", true);
}

}  // namespace bm
