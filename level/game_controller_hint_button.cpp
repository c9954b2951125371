// The hint button: free on the easy levels, a top-hint video on the others; its attention loop
// at the start of a retried level, the idle hand that points at it when the player hesitates,
// and the bulb that flies into it when a free hint is won.
#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/get_move_path.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "framework/timer.h"
#include "level/game_controller.h"
#include "level/level_start_requests.h"
#include "level/offers/float_hint_anim.h"
#include "level/offers/float_hint_progress_anim.h"
#include "level/offers/hint_button_anim.h"
#include "level/offers/hint_guide_hand.h"
#include "level/quillarc_painter.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Compared with UserStrategy::GetLevelConsumeTime in CheckIdleHand: the early limit is for a
// player who has used no pen yet, the late one for a player who has.
constexpr float kEarlyHandAfter = 8;
// The level-start guide waits this long after a stickman's enter tip (game time, so the tip's
// own pause comes first).
constexpr float kHintGuideAfterTip = 2;
constexpr float kLateHandAfter = 30;
constexpr float kHandLife = 8;
constexpr Vec3 kHandOffset{0.15f, 1.0f, 0};

// Gives null for a missing root, a missing child or a missing component alike, so a level bar
// without some of the offers simply leaves those handles empty.
template <class T>
T* ComponentAt(GameObject* root, std::string_view path) {
    GameObject* object = root ? root->FindChild(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Looks up the hint button and the offer objects under the bar and wires their clicks. It reads
// hintsGroup and the eraser button's active state, so both must be settled before it is called.
void GameController::InitHintButton() {
    GameObject* bar = levelUI ? levelUI->FindChild("NavBar") : nullptr;
    hintButton = ComponentAt<Button>(bar, "HintButton");
    hintButtonCostCoins = ComponentAt<UiImage>(bar, "HintButton/HintImage/Image");
    hintButtonLightBg = ComponentAt<UiImage>(bar, "HintButton/LightBg");
    if (Button* button = hintButton.Get()) {
        hintButtonAnim = button->gameObject()->GetComponent<HintButtonAnim>();
        bool shown = UserStrategy::ShouldShowLevelHintBtn() && !hintsGroup.empty();
        button->gameObject()->SetActive(shown);
        if (shown) button->onClick.AddListener(this, &GameController::OnHintButtonClick);
        // An active eraser button wins over the hint button. ShowHintGuide then stops at its first
        // check, so the start-of-level offers stay away too.
        if (eraserButton && eraserButton->gameObject()->activeSelf())
            button->gameObject()->SetActive(false);
    }
    // The badge marks a hint that costs a video, so it is hidden when a won free hint is waiting
    // or the level's hints are free. Challenge levels leave it as the scene has it.
    if (!SceneNavigator::mIsChallenge)
        if (UiImage* badge = hintButtonCostCoins.Get())
            badge->gameObject()->SetActive(!UserBehaviour::Instance().IsFreeHintEnable() &&
                                           !UserStrategy::IsHintFree());

    floatHintContainer = bar ? bar->FindChild("FloatHintContainer") : nullptr;
    if (GameObject* bubble = floatHintContainer.Get())
        floatHintAnim = bubble->GetComponent<FloatHintAnim>();
    floatHintContainer2 = bar ? bar->FindChild("FloatHintContainer2") : nullptr;
    if (GameObject* second = floatHintContainer2.Get()) {
        floatHintBtn2 = ComponentAt<Button>(second, "ClickArea");
        floatHintLight2 = second->FindChild("HintImage");
        floatHintLight2Image = ComponentAt<UiImage>(second, "HintImage");
        floatHintCoin2 = second->FindChild("CoinText");
        floatHintFree2 = second->FindChild("Text");
    }
    floatHintContainer3 = bar ? bar->FindChild("FloatHintContainer3") : nullptr;
    if (GameObject* third = floatHintContainer3.Get()) {
        floatHintBtn3 = ComponentAt<Button>(third, "ClickArea");
        floatHintLight3 = third->FindChild("HintImage");
        floatHint3bg = third->FindChild("bg");
        floatHintCoin3 = third->FindChild("CoinText");
        floatHintFree3 = third->FindChild("Text");
        floatHint3Progress = ComponentAt<FloatHintProgressAnim>(third, "CountDownImage");
        // Shares its handler with the main bubble, so a click here is charged by the same
        // isFreeUseHint flag.
        if (Button* area = floatHintBtn3.Get())
            area->onClick.AddListener(this, &GameController::OnFloatHintClick);
    }
    floatRewardContainer = bar ? bar->FindChild("FloatRewardContainer") : nullptr;
    if (GameObject* badge = floatRewardContainer.Get()) {
        floatRewardImage = ComponentAt<UiImage>(badge, "RewardImage");
        if (Button* area = ComponentAt<Button>(badge, "ClickArea"))
            area->onClick.AddListener(this, &GameController::OnFloatRewardClick);
    }
}

// Tries the ways to a hint in a fixed order: free on this level, nothing left to reveal, a won
// free hint, and last a video. The first one that applies ends the method; only the video way
// gives its hint later, through the events below.
void GameController::OnHintButtonClick() {
    if (GameObject* hand = hintGuideHand.Get()) World::Get().Destroy(hand);
    hintGuideHand.Reset();
    UserBehaviorUtil::TrackUserBehavior("game", "hint", true);
    if (UserStrategy::IsHintFree()) {
        if (UiImage* light = hintButtonLightBg.Get()) light->gameObject()->SetActive(false);
        OnHintCost();
        CPlayerPrefs::SetUsedHint(true);
        return;
    }
    // Stands before the free hint is spent, so a player who already sees every step keeps the one
    // they won.
    if (LevelHintsGainSteps >= static_cast<int>(hintsGroup.size())) {
        PlatformUtils::showToastAndroid("No more steps!");
        return;
    }
    UserBehaviour& behaviour = UserBehaviour::Instance();
    if (behaviour.IsFreeHintEnable()) {
        // The free hint won as a gift is spent here rather than asking for a video.
        behaviour.SetFreeHintEnable(false);
        // Puts back the badge that OnGotFreeHint hid, since the next hint costs a video again.
        if (HintButtonAnim* anim = hintButtonAnim.Get()) anim->ShowCoin(true);
        OnHintCost();
        CPlayerPrefs::SetUsedHint(true);
        return;
    }
    AppHintRewardAd& video = AppHintRewardAd::TopHint();
    if (!video.IsLoadedWhenShow()) {
        PlatformUtils::showToastNoAds();
        return;
    }
    video.ShowAd();
    isHintButtonClick = true;
    // Tells the reward and close handlers that the video was asked for by this button. It is set
    // only once a loaded video has been shown, so the no-ads way out leaves it false.
    hintVideoAsked_ = true;
}

void GameController::OnTopHintVideoReward(const AppEvent<std::string>&) {
    // A video the floating hint asked for is the bubble's to answer.
    if (!hintVideoAsked_) return;
    // Only notes that the reward was earned. The hint itself waits for the close event, because it
    // may restart the level.
    hasRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void GameController::OnTopHintVideoLoaded(const AppEvent<>&) {}

// Gives the hint once the video is gone. Closed without a reward, it clears the request and gives
// nothing.
void GameController::OnTopHintVideoClosed(const AppEvent<>&) {
    if (!hintVideoAsked_) return;
    hintVideoAsked_ = false;
    if (!hasRewarded) return;
    // Both flags are down before OnHintCost runs, so another close event can't give a second hint
    // for the same video.
    hasRewarded = false;
    OnHintCost();
    CPlayerPrefs::SetUsedHint(true);
    CPlayerPrefs::SetInt(PrefKeys::LastWatchVideoAdTime, TimeUtil::GetCurentUnixTimeStamp());
    CPlayerPrefs::Save();
    AnalyticsHelper::LogFreeHintAd();
}

// Flies the bulb along a circling path into the button. The free hint is enabled on landing, about
// 1.1 s after the start (0.1 s wait, 1 s flight); until then a click on the button is still
// handled as if none had been won.
void GameController::OnGotFreeHint(const AppEvent<>&) {
    HintButtonAnim* anim = hintButtonAnim.Get();
    Button* button = hintButton.Get();
    GameObject* bulb = levelUI ? levelUI->FindChild("NavBar/HintImageAnim") : nullptr;
    if (!anim || !button || !bulb) return;
    bulb->SetActive(true);
    auto path = GetMovePath::GetDiamondMovePath(
        bulb->transform().position(), button->transform().position(), ParticleMoveType::Circle);
    auto flight = Sequence::Create();
    auto fly = Tweens::Path(bulb->transform(), path, 1);
    fly->SetEase(Ease::Linear);
    flight->AppendInterval(0.1f).Append(fly).AppendCallback([this, bulb = Weak<GameObject>(bulb)] {
        if (GameObject* b = bulb.Get()) b->SetActive(false);
        if (HintButtonAnim* a = hintButtonAnim.Get()) a->ShowCoin(false);
        UserBehaviour::Instance().SetFreeHintEnable(true);
    });
    flight->SetUnscaledTime().SetLink(bulb);
}

// The retry count chooses what appears. Below 0 there is nothing; at 0 only the reward badge; at 1
// the badge, the button's animation and perhaps the bubble; from 2 on the same without the badge.
// A hidden hint button stops all of it.
void GameController::ShowHintGuide() {
    Button* button = hintButton.Get();
    if (!button || !button->gameObject()->activeSelf()) return;
    int retries = UserBehaviour::Instance().GetRetryCountForShowHint(currentLevel);
    if (retries < 0) return;
    if (retries <= 1) {
        ShowFloatRewardAnim();
        if (retries == 0) return;
    }
    if (HintButtonAnim* anim = hintButtonAnim.Get()) anim->StartAnim(true);
    if (floatHintContainer && !PlatformUtils::IsHideFloatHintFuncOn() &&
        UserStrategy::ShouldShowFloatHintOrHintDialog(currentLevel)) {
        // CheckIdleHand tests the same flag, so a level that showed the bubble doesn't get the
        // early hand as well.
        isFloatHintShow = true;
        ShowFloatHint();
    }
}

// Each of the two hands appears at most once while its flag stays set. At 10 with no pen used, the
// early one shows; at 10 with a pen used, nothing happens until the value reaches 30. Showing the
// early hand doesn't rule out the late one.
void GameController::CheckIdleHand() {
    if (SceneNavigator::mIsChallenge || hasShownHint() || isHintButtonClick || _isFreeze) return;
    // A finger on the screen is no hesitation.
    QuillarcPainter* p = Painter();
    if (Input::touchCount() > 0 || (p && p->isPainting())) return;
    int idle = UserStrategy::GetLevelConsumeTime();
    if (idle >= kEarlyHandAfter && !isFloatHintShow && usedPens == 0) {
        isFloatHintShow = true;
        ShowTopHintHandGuide();
    } else if (idle >= kLateHandAfter && usedPens > 0 && !isLongPlayTopHintGuideShow) {
        isLongPlayTopHintGuideShow = true;
        ShowTopHintHandGuide();
    }
}

// Replaces any hand still on the screen, so the controller has one at a time, and removes it again
// after 8 s.
void GameController::ShowTopHintHandGuide() {
    Button* button = hintButton.Get();
    if (_isFreeze || !button) return;
    if (GameObject* old = hintGuideHand.Get()) World::Get().Destroy(old);
    GameObject* hand = HintGuideHand::ShowOn(button->transform(), kHandOffset);
    if (!hand) return;
    hintGuideHand = hand;
    Timer::Schedule(
        kHandLife,
        [hand = Weak<GameObject>(hand)] {
            // The hand may already have been destroyed by a click on the button or by
            // StopFloatHintAnim, which is why the timer holds it weakly.
            if (GameObject* h = hand.Get()) World::Get().Destroy(h);
        },
        this);
}

// The video events are heard only outside challenge levels; the eraser guide and free hint events
// in both. RemoveHintListeners mirrors this list, so a listener added here needs its removal
// there.
void GameController::AddHintListeners() {
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    if (!SceneNavigator::mIsChallenge) {
        bus.AddEventListener(EventName::TOP_HINT_VIDEO_REWARDED, this,
                             &GameController::OnTopHintVideoReward);
        bus.AddEventListener(EventName::TOP_HINT_VIDEO_LOADED, this,
                             &GameController::OnTopHintVideoLoaded);
        bus.AddEventListener(EventName::TOP_HINT_VIDEO_CLOSED, this,
                             &GameController::OnTopHintVideoClosed);
    }
    bus.AddEventListener(EventName::EVENT_SHOW_ERASER_GUIDE, this,
                         &GameController::ShowEraserGuide);
    bus.AddEventListener(EventName::EVENT_GET_FREE_HINT, this, &GameController::OnGotFreeHint);
    hintListening_ = true;
}

void GameController::RemoveHintListeners() {
    // Returns if nothing was added or was already removed, and asks whether the registry still
    // exists before using its dispatcher.
    if (!hintListening_ || !Reg::exists()) return;
    hintListening_ = false;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    if (!SceneNavigator::mIsChallenge) {
        bus.RemoveEventListener(EventName::TOP_HINT_VIDEO_REWARDED, this,
                                &GameController::OnTopHintVideoReward);
        bus.RemoveEventListener(EventName::TOP_HINT_VIDEO_LOADED, this,
                                &GameController::OnTopHintVideoLoaded);
        bus.RemoveEventListener(EventName::TOP_HINT_VIDEO_CLOSED, this,
                                &GameController::OnTopHintVideoClosed);
    }
    bus.RemoveEventListener(EventName::EVENT_SHOW_ERASER_GUIDE, this,
                            &GameController::ShowEraserGuide);
    bus.RemoveEventListener(EventName::EVENT_GET_FREE_HINT, this, &GameController::OnGotFreeHint);
}

// Order matters here: the enter tip is tried before the guide, because its answer decides whether
// the guide must wait. A hint brought by a reload comes before both and takes the guide's place
// for that start.
void GameController::StartLevelOffers() {
    TryShowUserGuide();
    LoadAd();
    PreLoadFloatVideoAds();
    isShowArcadeModeDialog = ShowStickmanEnterTip();
    if (SceneNavigator::mShowHint)
        ShowHintOfReload();
    else if (isShowArcadeModeDialog)
        Invoke(kHintGuideAfterTip, [this] { ShowHintGuide(); });
    else
        ShowHintGuide();
    AskRatingAtStart(currentLevel);
    RequestCommunityAtStart(currentLevel);
}

// Stops what still runs or can be clicked. StopFloatHintAnim covers the bubbles, their sequences
// and the hand; the rest is ended here.
void GameController::StopHintOffers() {
    if (floatRewardHideAnimSequence) floatRewardHideAnimSequence->Kill();
    StopFloatHintAnim();
    if (Button* second = floatHintBtn2.Get()) second->onClick.RemoveAllListeners();
    if (Button* third = floatHintBtn3.Get()) third->onClick.RemoveAllListeners();
    if (HintButtonAnim* anim = hintButtonAnim.Get()) anim->StopAnim();
}

}  // namespace bm
