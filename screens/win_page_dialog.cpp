/*
 * Runs the result page of a level. Show takes the outcome from the dialog context, works out the
 * coins, sets up the widgets and then either plays the entrance or goes straight to the community
 * sheet. Level coins are owed through coinsPending_: the flight in the entrance pays them, or
 * Close or OnDestroy does if the page ends first. Button handlers check isButtonClickLocked, then
 * navigate, close the page and report the action. Listeners on Reg outlive the widgets and must be
 * removed in OnDestroy.
 */
#include "screens/win_page_dialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/attention_pulse.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "level/game_controller.h"
#include "level/hud/star_area.h"
#include "level/star_progress_setter.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"
#include "rewards/lucky_spin_button.h"
#include "screens/drag_threshold_util.h"
#include "screens/win_page_top_layer.h"

namespace bm {
namespace {

// Coins given for pressing the rate button.
constexpr int kRateUsCoins = 50;

// An empty reference is skipped, so callers need not test it. For Weak<GameObject> the compiler
// prefers this overload to the template below, which goes through a component's gameObject().
void SetActive(const Weak<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class C>
void SetActive(const Weak<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void WinPageDialog::Fields(FieldReader& f) {
    f("backBtn", backBtn)("retryBtn", retryBtn)("noAdsBtn", noAdsBtn);
    f("navbarCoinText", navbarCoinText)("panelArea", panelArea)("navBar", navBar);
    f("winContainer", winContainer)("buttonAreaContainer", buttonAreaContainer);
    f("levelText", levelText)("statusText", statusText);
    f("starArea", starArea);
    f("coinRewardText", coinRewardText)("doubleCoinMaskImg", doubleCoinMaskImg);
    f("coinImage", coinImage)("replayBtn", replayBtn)("replayBtnText", replayBtnText);
    f("levelsBtn", levelsBtn)("nextLevelBtn", nextLevelBtn)("smallNextBtn", smallNextBtn);
    f("starProgress", starProgress)("rateUsBtn", rateUsBtn);
    f("superiorBundleEntry", superiorBundleEntry)("superiorBundleEffect", superiorBundleEffect);
    f("contentContainer", contentContainer);
    f("watchVideoBtn", watchVideoBtn)("videoImage", videoImage)("watchVideoLoading",
                                                                watchVideoLoading);
    f("coinImageInVideoBtn", coinImageInVideoBtn)("coinText", coinText);
    f("reminderTextInVideoBtn", reminderTextInVideoBtn)("limitMark", limitMark);
    f("themeText", themeText);
    f("discountImage", discountImage)("smallImage", smallImage)("flashShadow", flashShadow);
    f("scratcherEntry", scratcherEntry)("scratcherEntryVideoImage", scratcherEntryVideoImage);
    f("scratchVideoImage", scratchVideoImage)("scratchVideoLoading", scratchVideoLoading);
    f("luckySpinContainer", luckySpinContainer)("luckySpin", luckySpin);
    f("videoImageParticle", videoImageParticle)("systemConfetti", systemConfetti);
    f("floatVideoAdPositions", floatVideoAdPositions)("winPageTopLayer", winPageTopLayer);
    f("challengeGuideBtn", challengeGuideBtn)("challengeIcon", challengeIcon);
    f("redDotImage", redDotImage)("homeStageGuideSprite", homeStageGuideSprite);
    f("stickGuideSprite", stickGuideSprite)("stickStageGuideMask", stickStageGuideMask);
    f("navBarMask", navBarMask)("scrollView", scrollView)("scrollContainer", scrollContainer);
    f("communityContainer", communityContainer)("communityBgContainer", communityBgContainer);
    f("leaderBoaderContainer", leaderBoaderContainer)("moreSolutionButton", moreSolutionButton);
    f("shareContainer", shareContainer)("communityTitle", communityTitle);
}

void WinPageDialog::PlayShowSound() {
    if (!dialogContext || !dialogContext->IsWin) {
        Dialog::PlayShowSound();
        return;
    }
    int stars = dialogContext->StarCount;
    // A win with a star count outside 1 to 3 stays silent. Otherwise one sound plays for each
    // star: three stars sound at 0.35, 0.7 and 1.05 seconds.
    if (stars < 1 || stars > 3) return;
    for (int k = 1; k <= stars; ++k)
        Timer::Schedule(
            0.35f * k, [] { SoundHelper::Star1(); }, this);
}

// A first win pays 10, 15 or 24 coins for one, two or three stars. Later wins pay 5 for each star
// above the best so far: three stars after a best of one give 5 * 2 = 10, and an equal or lower
// result gives 0. The video reward is 240 in either case, but both stay 0 after a loss or with a
// star count out of range.
void WinPageDialog::ComputeLevelCoins() {
    rewardCoin = videoRewardCoin = 0;
    if (!isWin || !dialogContext) return;
    int stars = dialogContext->StarCount;
    if (stars < 1 || stars > 3) return;
    int high = dialogContext->HistoryHighStar;
    if (high < 1)
        rewardCoin = stars == 3 ? 24 : stars == 2 ? 15 : 10;
    else
        rewardCoin = std::max(0, 5 * (stars - high));
    videoRewardCoin = 240;
}

// The order matters: the context comes first because everything reads it, the coins are computed
// before SetNormalLevelUI prints them, and the widgets are in place before PlayEntrance moves
// them.
void WinPageDialog::Show() {
    // Opened without a context, the page shows a loss without stars, and the code below can use
    // dialogContext without testing it.
    if (!dialogContext)
        dialogContext =
            WinPageDialogContext(false, 0, 0, 0, false, false, false, GiftType::None, nullptr);
    Dialog::Show();
    if (GameObject* events = GameObject::Find("EventSystem"))
        events->AddComponent<DragThresholdUtil>();
    isChallenge = SceneNavigator::mIsChallenge;
    isWin = dialogContext->IsWin;
    SetActive(winContainer, isWin);
    if (backBtn) backBtn->onClick.AddListener(this, &WinPageDialog::OnBackClicked);
    if (retryBtn) retryBtn->onClick.AddListener(this, &WinPageDialog::OnRestartClicked);
    if (noAdsBtn) noAdsBtn->onClick.AddListener(this, &WinPageDialog::OnNoAdsClicked);
    ComputeLevelCoins();
    CoinSetter::isPositionRight = false;
    int display = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    // Needs a display level of 21 or more, the stored preference, a player with none of the three
    // ad-free purchases, and a bundle dialog that can be opened.
    bool noAds = display > 20 && CPlayerPrefs::GetBool(PrefKeys::NoAdsEnteryInWinPage, false) &&
                 !PlatformUtils::IsAdFreeUser() && !PlatformUtils::IsSuperiorBundleUnlocked() &&
                 !PlatformUtils::IsWeeklySubscribeUnlocked() &&
                 DialogUtil::IsAvailable("SuperiorBundleDialog");
    SetActive(noAdsBtn, noAds);
    // Kept for the community handlers, which decide by it whether a video is free.
    displayLevel = display;
    SetNormalLevelUI(display);
    isShowStageUpgradeGuide = isWin && IsShowStageUpgradeGuide(display);
    if (dialogContext->ShowGameCenter) {
        // Straight to the community sheet, without the entrance; the level coins still fly, so
        // that a watched video does not cost the player the level's coins.
        if (StarArea* area = starArea.Get()) area->SetStarCount(dialogContext->StarCount);
        tweener = Sequence::Create();
        QueueCoinFlight(*tweener);
        tweener->SetUnscaledTime().SetLink(gameObject());
        goToGameCenter();
    } else {
        // Clicks are locked already here because the guide comes up only after the delay scheduled
        // below.
        if (isShowStageUpgradeGuide) isButtonClickLocked = true;
        PlayEntrance();
    }
    // Three stars get a second longer before the guide: 2 seconds instead of 1.
    Timer::Schedule(
        dialogContext->StarCount == 3 ? 2.0f : 1.0f,
        [this, display] { ShowStageUpgradeGuide(display); }, this);
    PlatformUtils::ReportEvent(Tag, "show", "");
    if (navbarCoinText) navbarCoinText->SetPageName("win");
}

// Sets up what a loss and a win share, then returns early for a loss. The rest fills in the win
// panel and its offers, then the chapter bar, and last the community strip, whose layout depends
// on the content height.
void WinPageDialog::SetNormalLevelUI(int display) {
    SetActive(winContainer, isWin);
    SetActive(buttonAreaContainer, true);
    auto& bus = Reg::Get().EventDispatcher;
    // A challenge page takes neither the next-level event nor the community events.
    if (!isChallenge)
        bus.AddEventListener(EventName::EVENT_GO_NEXT_LEVEL, this, &WinPageDialog::GoNextLevel);
    if (!isChallenge) ListenToCommunity(true);
    Reg::Get().OnChallengeGuideDialogClose.AddListener(this, &WinPageDialog::OnChallengeGuideClose);
    // Tells OnDestroy that there are Reg listeners to remove.
    listening_ = true;
    ListenToVideos(true);
    if (!isWin) return;
    Reg::Get().icClickRetry = false;
    int stars = dialogContext->StarCount;
    // One star or none reads GOOD; a count above 3 leaves the text as it is.
    if (statusText && stars <= 3)
        statusText->text = stars <= 1 ? "GOOD" : stars == 2 ? "GREAT" : "PERFECT";
    if (levelText) levelText->text = "LEVEL " + std::to_string(display);
    bool doubled = UserStrategy::IsDoubleCoinsFuncEnable();
    if (coinRewardText) {
        // Only the label is doubled here: 24 coins show as +48 while rewardCoin stays 24. The
        // payout doubles on its own in StartCoinFlight or SettleCoins, so doubling the field here
        // would count twice.
        coinRewardText->text = "+" + std::to_string(doubled ? 2 * rewardCoin : rewardCoin);
        coinRewardText->gameObject()->SetActive(rewardCoin > 0);
    }
    SetActive(doubleCoinMaskImg, doubled && rewardCoin > 0);
    if (replayBtn) {
        // With three stars the replay button opens the level list, and its caption gives way to
        // levelsBtn. With fewer it restarts the level.
        bool three = stars == 3;
        SetActive(levelsBtn, three);
        SetActive(replayBtnText, !three);
        if (three)
            replayBtn->onClick.AddListener(this, &WinPageDialog::OnLevelListClicked);
        else
            replayBtn->onClick.AddListener(this, &WinPageDialog::OnRestartClicked);
    }
    if (nextLevelBtn) nextLevelBtn->onClick.AddListener(this, &WinPageDialog::OnNextLevelClicked);
    if (smallNextBtn) smallNextBtn->onClick.AddListener(this, &WinPageDialog::OnNextLevelClicked);
    SetChallengeGuide(display);

    SetRewardBtnUI(display);

    bool rate = UserStrategy::IsShowRateGuide();
    SetActive(rateUsBtn, rate);
    // The rate button or the bundle entry takes the place of the video button, so this has to
    // follow SetRewardBtnUI. Clearing hasRewardButton keeps PlayEntrance from animating the hidden
    // button. When both could show, the rate button wins.
    if (rate || (UserStrategy::IsShowFloatSuperBundle() && superiorBundleEntry &&
                 DialogUtil::IsAvailable("SuperiorBundleDialog"))) {
        SetActive(watchVideoBtn, false);
        hasRewardButton = false;
    }
    if (rate && rateUsBtn) rateUsBtn->onClick.AddListener(this, &WinPageDialog::OnRateUsClicked);
    if (!rate && UserStrategy::IsShowFloatSuperBundle()) ShowSuperBundleEntry();
    PlayGuideButtonEntrances();

    // The chapter's stars: from 0, then up to what the chapter holds now.
    auto* bar = starProgress ? starProgress->GetComponent<StarProgressSetter>() : nullptr;
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    if (bar && chapter) {
        int total = chapter->UnlockNextChapterStarNum();
        bar->UpdateProgressInfo(true, 0, total);
        // Held weakly because the bar may be gone when the timer fires.
        Weak<StarProgressSetter> later(bar);
        // Stars past the goal open nothing more: the bar stops at its goal.
        int collected = std::min(chapter->Star(), total);
        // The delay grows with the stars: three of them give 0.7 seconds.
        Timer::Schedule(
            stars * 0.2f + 0.1f,
            [later, collected, total] {
                if (later) later->UpdateProgressInfo(true, collected, total);
            },
            this);
    }

    // Wide screens (4:3 and the like) have less height to spare for the content.
    if (contentContainer && Screen::width() > 0 &&
        Screen::height() * 1080 / Screen::width() <= 1440) {
        // A screen of 1536 by 2048 scales to exactly 1440 and is still shortened. This has to
        // happen before SetCommunityUI, which places the strip by the content's height.
        Vec2 size = contentContainer->sizeDelta();
        contentContainer->SetSizeDelta({size.x, size.y - 180});
    }

    if (UserStrategy::ShouldShowCommunity()) {
        SetCommunityUI();
    } else {
        // Without the strip there is nothing below the content to scroll to.
        if (scrollView) scrollView->vertical = false;
        SetActive(communityContainer, false);
    }
}

void WinPageDialog::ShowSuperBundleEntry() {
    if (!superiorBundleEntry || !DialogUtil::IsAvailable("SuperiorBundleDialog")) return;
    SetActive(superiorBundleEntry, true);
    superiorBundleEntry->onClick.AddListener(this, &WinPageDialog::OnVIPEntryClicked);
    CPlayerPrefs::RecordSuperBundleEntryShowCount();
    PlayVideoButtonAnim(*superiorBundleEntry);
    // Started after PlayVideoButtonAnim on purpose: that call goes through StopVideoButtonAnim,
    // which destroys this effect's object if it is already active.
    if (superiorBundleEffect) {
        superiorBundleEffect->gameObject()->SetActive(true);
        superiorBundleEffect->Play();
    }
    PlatformUtils::ReportRealTimeEvent("super_bundle", "win_button", "show");
}

// Decides by gift type whether the button gets the light sweep and the particles; skins and
// scratch cards go without.
bool WinPageDialog::PlaysFlash() const {
    return mCurGiftType != GiftType::Skin && mCurGiftType != GiftType::ScratchCard;
}

// Builds an endless loop: a pause of 2 seconds, the sweep where it applies, then two pulses of
// half a second each. With the sweep one round takes 2 + 0.6 + 0.4 + 1 = 4 seconds, without it 3.
void WinPageDialog::PlayVideoButtonAnim(Button& button) {
    StopVideoButtonAnim();
    Transform& t = button.gameObject()->transform();
    // An earlier loop may have been killed in mid-pulse, leaving the button up to 1.1 times its
    // size.
    t.SetLocalScale({1, 1, 1});
    videoBtnAnim = Sequence::Create();
    videoBtnAnim->AppendInterval(2);
    if (Placement().IsLoadedWhenShow() && PlaysFlash()) {
        if (flashShadow) {
            // The shadow starts at startFlashShadowX and crosses to the mirrored position on the
            // other side.
            Transform& shadow = flashShadow->transform();
            shadow.SetLocalPosition(
                {startFlashShadowX, shadow.localPosition().y, shadow.localPosition().z});
            flashShadow->gameObject()->SetActive(true);
            videoBtnAnim->Append(Tweens::LocalMoveX(shadow, -startFlashShadowX, 0.6f));
        }
        if (mCurGiftType == GiftType::SpinReward_Box && coinImageInVideoBtn) {
            Weak<UiImage> box = coinImageInVideoBtn;
            videoBtnAnim->AppendCallback([box] {
                if (!box) return;
                if (auto* animator = box->gameObject()->GetComponent<Animator>())
                    animator->Play("Open");
            });
        }
        videoBtnAnim->AppendInterval(0.4f);
    }
    for (int k = 0; k < 2; ++k) {
        videoBtnAnim->Append(Tweens::Scale(t, 1.1f, 0.2f));
        videoBtnAnim->Append(Tweens::Scale(t, 1.0f, 0.2f));
        videoBtnAnim->AppendInterval(0.1f);
    }
    videoBtnAnim->SetLoops(-1);
    // The loop has no end of its own, so it is tied to the button's object.
    videoBtnAnim->SetLink(button.gameObject());
    if (videoImageParticle && PlaysFlash()) {
        videoImageParticle->gameObject()->SetActive(true);
        Weak<ParticleSystem> particle = videoImageParticle;
        // Waits as long as the pause that opens the loop, so the particles start together with its
        // first movement.
        Timer::Schedule(
            2,
            [particle] {
                if (particle) particle->Play();
            },
            this);
    }
}

// Ends the loop and the effects around it. Active particle objects are destroyed, not hidden, so
// they cannot be started again on this page; inactive ones are left alone.
void WinPageDialog::StopVideoButtonAnim() {
    if (videoBtnAnim) videoBtnAnim->Kill();
    videoBtnAnim.reset();
    SetActive(flashShadow, false);
    if (luckySpin && luckySpin->gameObject()->activeInHierarchy()) luckySpin->Stop();
    for (const Weak<ParticleSystem>* effect : {&videoImageParticle, &superiorBundleEffect})
        if (*effect && (*effect)->gameObject()->activeSelf())
            World::Get().Destroy((*effect)->gameObject());
}

// Counts what is visible, not what was earned: a star counts once its alpha is above 0.5, so the
// number can lag behind StarCount during the animation.
int WinPageDialog::ShownStars() const {
    StarArea* area = starArea.Get();
    if (!area) return 0;
    int n = 0;
    for (const Weak<UiImage>* star : {&area->star1, &area->star2, &area->star3})
        if (star->Get() && (*star)->color.a > 0.5f) ++n;
    return n;
}

// Puts each part at its starting point and queues its way back on one sequence kept in tweener,
// which Close kills. It runs in unscaled time, so slowed or stopped game time does not hold it up.
void WinPageDialog::PlayEntrance() {
    tweener = Sequence::Create();
    if (panelArea) {
        Color c = panelArea->color;
        c.a = 0;
        panelArea->color = c;
        tweener->Join(Tweens::Fade(*panelArea, 1, 0.3f));
    }
    if (navBar) {
        Vec2 p = navBar->anchoredPosition();
        // The bar starts at y 400 and slides to 0, whatever y the template gave it.
        navBar->SetAnchoredPosition({p.x, 400});
        tweener->Join(Tweens::AnchorPosY(*navBar, 0, 0.4f));
    }
    if (isWin) RiseCommunityParts(*tweener);
    tweener->AppendInterval(0);
    QueueCoinFlight(*tweener);
    // The button moves only if its placement was loaded when shown; a scratch card needs no such
    // check and has its own button. Tutorial levels are left out.
    if (isWin && hasRewardButton && !GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()) &&
        (Placement().IsLoadedWhenShow() || mCurGiftType == GiftType::ScratchCard)) {
        Button* button =
            mCurGiftType == GiftType::ScratchCard ? scratcherEntry.Get() : watchVideoBtn.Get();
        if (button && button->gameObject()->activeSelf()) PlayVideoButtonAnim(*button);
        if (nextLevelBtn && nextLevelBtn->gameObject()->activeSelf())
            PlayButtonEntrance(*nextLevelBtn);
    }
    if (isWin)
        if (StarArea* area = starArea.Get()) area->SetStarCount(dialogContext->StarCount, {}, true);
    tweener->SetUnscaledTime().SetLink(gameObject());
}

// Marks the coins as owed before the flight is queued. If the sequence is killed within the first
// 0.4 seconds the callback is lost, but the flag stays and SettleCoins pays.
void WinPageDialog::QueueCoinFlight(Sequence& sequence) {
    if (rewardCoin <= 0) return;
    coinsPending_ = true;
    Weak<WinPageDialog> self(this);
    sequence.InsertCallback(0.4f, [self] {
        if (self) self->StartCoinFlight();
    });
}

// Clears the flag before paying, so the flight and SettleCoins cannot both pay. The flag also
// guards the doubling, which changes rewardCoin itself: 15 becomes 30 once.
void WinPageDialog::StartCoinFlight() {
    if (!coinsPending_) return;
    coinsPending_ = false;
    if (UserStrategy::IsDoubleCoinsFuncEnable()) rewardCoin *= 2;
    Vec3 from = coinImage ? coinImage->transform().position() : Vec3{0, 0, 0};
    AddCoinsAnimation::AddCoins(rewardCoin, from, true);
}

// Pays without the flight when the page ends before it began. Close and OnDestroy both call this,
// and the second call finds the flag cleared.
void WinPageDialog::SettleCoins() {
    if (!coinsPending_) return;
    coinsPending_ = false;
    int coins = UserStrategy::IsDoubleCoinsFuncEnable() ? 2 * rewardCoin : rewardCoin;
    GameRecord::AddCoins(coins);
}

void WinPageDialog::Update() {
    // The Back key takes the same path as the back button, with the same lock and guide checks.
    if (Input::GetKeyDown(Key::Back)) OnBackClicked();
}

// Picks one of four ways on: the chapter list after the last level, the next level with the new
// chapter's notice at the end of a chapter, a wait for the ending when the context gives it a
// duration, or simply the next level.
void WinPageDialog::OnNextLevelClicked() {
    if (isButtonClickLocked) return;
    // The level's name and counts are read before navigating, since the current level may change
    // with it and the reports below are about the level just finished.
    int order = GameRecord::CurrentLevel();
    std::string name = GameRecord::GetLevelName(order);
    int retries = UserBehaviour::Instance().GetRetryCount(order);
    int hints = UserBehaviour::Instance().GetUseHintCount(order);
    const ChapterInfo* chapter = GameRecord::GetChapterByLevel(order);
    // With 100 levels, finishing level 100 asks for 101 and leads to the chapter list.
    if (order + 1 > GameRecord::MaxLevelCount()) {
        SceneNavigator::GotoChapterList(true);
        GameRecord::Save();
    } else if (!GameRecord::IsTutorialLevel(order) && chapter && chapter->GetLastLevel() == order) {
        SceneNavigator::GotoLevel(order + 1, true);
        Reg::Get().isShowNewChapterInfo = true;
        GameRecord::retryCount = 0;
    } else if (dialogContext && dialogContext->EndDuration > 0) {
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_ENDING);
        // The page closes right after this, so the wait belongs to TransitionHelper instead. The
        // callback captures nothing of the page and looks up the current level when it fires.
        if (TransitionHelper* helper = TransitionHelper::instance())
            Timer::ScheduleRealtime(
                dialogContext->EndDuration,
                [] { SceneNavigator::GotoLevel(GameRecord::CurrentLevel() + 1, true); }, helper);
        else
            SceneNavigator::GotoLevel(order + 1, true);  // no persistent owner to wait on
    } else {
        SceneNavigator::GotoLevel(order + 1, true);
    }
    Close();
    LogAdFirebaseFunnelEvent();
    UserBehaviorUtil::TrackUserBehavior("win", "next", name);
    // An ordered_json keeps its keys in the order they are added, so the event text has this
    // order.
    nlohmann::ordered_json params;
    params["level_name"] = name;
    params["retry_times"] = retries;
    params["use_hint_count"] = hints;
    params["coin_volume"] = GameRecord::CoinsVolume();
    FirebaseAnalyticsUtil::SendEvent("next", params.dump());
}

void WinPageDialog::LogAdFirebaseFunnelEvent() {
    // Without an ad click on this page there is nothing to report.
    if (!isClickAd) return;
    // The level current now: the next one once the navigation has moved on.
    int order = GameRecord::CurrentLevel();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(order);
    params["coin_volume"] = GameRecord::CoinsVolume();
    params["use_hint_count"] = UserBehaviour::Instance().GetUseHintCount(order);
    params["retry_times"] = UserBehaviour::Instance().GetRetryCount(order);
    params["view_id"] = 7;
    FirebaseAnalyticsUtil::SendEvent("click_ad_next", params.dump());
}

// Lets the event do what the button does, including the lock check.
void WinPageDialog::GoNextLevel(const AppEvent<>&) {
    OnNextLevelClicked();
}

void WinPageDialog::OnChallengeGuideClose() {
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel() + 1, true);
    Close();
}

void WinPageDialog::OnBackClicked() {
    if (isButtonClickLocked) return;
    // True means this press was used up by closing the guide, and the page stays.
    if (HideStageUpgradeGuide()) return;
    Close();
    SceneNavigator::GoBack();
    LogAdFirebaseFunnelEvent();
    // Comes after Close, which may just have paid coins still owed.
    GameRecord::Save();
    UserBehaviorUtil::TrackUserBehavior("win", "back", true);
}

void WinPageDialog::OnRestartClicked() {
    if (isButtonClickLocked) return;
    OnReplayClicked();
    // The replay has already been requested, so the event names whichever level is current at this
    // point.
    LogAdFirebaseFunnelEvent();
    UserBehaviorUtil::TrackUserBehavior("win", "retry", true);
}

void WinPageDialog::OnReplayClicked() {
    if (isButtonClickLocked) return;
    Close();
    GameController* level = GameController::Instance();
    // Carries over whether a hint was shown on this try; without a controller it counts as not
    // shown.
    SceneNavigator::RefreshLevel(GameRecord::CurrentLevel(), level && level->hasShownHint());
    UserStrategy::RecordCurLevelFailureTimes(true);
}

void WinPageDialog::OnLevelListClicked() {
    if (isButtonClickLocked) return;
    SoundHelper::Button();
    SceneNavigator::GotoLevelList(false, GameRecord::CurrentLevel());
    GameRecord::Save();
    Close();
}

void WinPageDialog::OnNoAdsClicked() {
    if (isButtonClickLocked) return;
    DialogUtil::ShowDialog("SuperiorBundleDialog");
    PlatformUtils::ReportRealTimeEvent("vip", "win", "click");
    LogAdFirebaseFunnelEvent();
    UserBehaviorUtil::TrackUserBehavior("win", "vip", true);
}

void WinPageDialog::OnVIPEntryClicked() {
    if (isButtonClickLocked) return;
    DialogUtil::ShowDialog("SuperiorBundleDialog");
    // The entry goes away on the first press, and its loop and particles stop with it.
    SetActive(superiorBundleEntry, false);
    StopVideoButtonAnim();
    PlatformUtils::ReportRealTimeEvent("vip", "win_button", "click");
    UserBehaviorUtil::TrackUserBehavior("win", "win_vip_entry", true);
}

void WinPageDialog::OnRateUsClicked() {
    if (isButtonClickLocked) return;
    // Disabled at once, so one page gives the coins no more than once.
    if (rateUsBtn) rateUsBtn->SetInteractable(false);
    UserStrategy::RecordRateBtnClicked();
    PlatformUtils::RecordGameWinForRating();
    PlatformUtils::ShowRatingIfNecessary();
    // The 50 coins follow half a second later and do not depend on what the rating call did.
    Timer::Schedule(
        0.5f, [this] { PlayRewardCoinsAnim(kRateUsCoins); }, this);
    UserBehaviorUtil::TrackUserBehavior("win", "rateus", true);
}

// Prefers the coin display in the bar, which handles the click itself, and opens the shop directly
// if there is none.
void WinPageDialog::OnShopClicked() {
    if (isButtonClickLocked) return;
    if (navbarCoinText)
        navbarCoinText->OnCoinClicked();
    else
        DialogUtil::ShowDialog("ShopDialog");
}

// Drops the click handlers, so a press while the dialog is closing starts nothing.
void WinPageDialog::UnbindButtons() {
    for (const Weak<Button>* b : {&backBtn, &retryBtn, &nextLevelBtn, &smallNextBtn,
                                  &challengeGuideBtn, &replayBtn, &watchVideoBtn, &scratcherEntry})
        if (*b) (*b)->onClick.RemoveAllListeners();
}

void WinPageDialog::Close() {
    // Must come before the sequence is killed for good: the kill drops the queued coin flight, and
    // this pays what it would have brought.
    SettleCoins();
    if (tweener) tweener->Kill();
    if (shareContainerTweener) shareContainerTweener->Kill();
    UnbindButtons();
    Dialog::Close();
    // The recording is deleted last; playback, upload and the community sheet all take their video
    // from this path while the page is open.
    PlatformUtils::DeleteSharedVideoFile(ImageUtil::GetVideoFilePath());
}

void WinPageDialog::OnDestroy() {
    // Covers a page destroyed without Close, for example with its scene. After Close this pays
    // nothing more.
    SettleCoins();
    StopVideoButtonAnim();
    ListenToVideos(false);
    ListenToCommunity(false);
    if (redDotAnim) redDotAnim->Kill();
    // Nothing to remove if the listeners were never added, or if Reg has already gone at shutdown.
    if (!listening_ || !Reg::exists()) return;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_GO_NEXT_LEVEL, this,
                                                   &WinPageDialog::GoNextLevel);
    Reg::Get().OnChallengeGuideDialogClose.RemoveListener(this,
                                                          &WinPageDialog::OnChallengeGuideClose);
}

}  // namespace bm
