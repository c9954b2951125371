// The end of an attempt: stars, stored progress and analytics on a win, the interstitial and
// bundle offer, and, after the delay, the result page, the continue page, the next tutorial
// level or a restart. Every delay is a timer owned by the controller, so leaving the scene
// cancels it.
#include <string>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/analytics_text.h"
#include "level/game_controller.h"
#include "level/more_solution_dialog2_context.h"
#include "level/quillarc_painter.h"
#include "level/star_rules.h"
#include "level/win_page_dialog_context.h"
#include "platform/analytics_helper.h"
#include "platform/app_interstial_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Settles an attempt in two stages. GameOver freezes play, passes challenge levels on to
// ChallengeGameOver, and for the rest stores the outcome in gameOverRecord_ along with progress
// and analytics. Timers then lead to the ad and to RunResultStep, which reads that record and
// chooses the next page or level. The ad's timer is shorter than the result's base delay, because
// OfferBundle, run right after the ad, sets flags that RunResultStep reads.
constexpr int kNormalInterstitial = 2;
constexpr float kResultDelay = 1.2f;
constexpr float kTipDelay = 1.1f;
constexpr float kTipExtraDelay = 0.1f;
constexpr float kInterstitialDelay = 1;
constexpr float kBundleDelay = 1;
constexpr float kFailRestartDelay = 0.3f;

}  // namespace

void GameController::OnGameOver(const AppEvent<bool>& evt) {
    GameOver(evt.data());
}

int GameController::CountStars() const {
    // Without level info the thresholds are those of a default LevelInfo. The count also depends
    // on whether the level has a stroke or ink limit and on whether a hint was shown.
    LevelInfo info = levelInfo.value_or(LevelInfo{});
    return StarsForInk(inkUsed, {info.TwoStarInk, info.ThreeStarInk,
                                 limitedPens > 0 || limitedInk > 0, hasShownHint()});
}

void GameController::GameOver(bool win) {
    // A fresh record replaces the last attempt's. The reference below points into the member, so
    // everything written through it is there when RunResultStep runs.
    gameOverRecord_ = GameOverRecord{};
    GameOverRecord& record = *gameOverRecord_;
    _isFreeze = true;
    if (IsUnlimitedMapMode(gameMode)) StopFlollowing();
    if (InChallengeLevel()) {
        ChallengeGameOver(win);
        return;
    }
    int display = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    // Noted once, for the first loss at display levels 2 to 20 inclusive; the stored flag blocks
    // later ones.
    if (!win && display >= 2 && display <= 20 &&
        !CPlayerPrefs::GetBool(PrefKeys::IsFirstFail, false)) {
        CPlayerPrefs::SetBool(PrefKeys::IsFirstFail, true);
        CPlayerPrefs::Save();
    }
    isWin = win;
    Reg::Get().isWin = win;
    record.isWin = win;
    // Must be read before UpdateStarInfo below, or the win page could get this attempt's stars as
    // the earlier best.
    record.historyHighStar = GameRecord::GetLevelStar(currentLevel);
    UserBehaviour& behaviour = UserBehaviour::Instance();
    if (win) {
        isFloatHintShow = true;
        isLongPlayTopHintGuideShow = true;
        StopFloatHintAnim();
        record.starCount = CountStars();
        LevelHintsGainSteps = 0;
        if (!SceneNavigator::mIsChallenge && !GameRecord::IsTutorialLevel(currentLevel))
            UserStrategy::RecordNone3StarPassedLevel(false, record.starCount);
        HideFloatReward();
        behaviour.RecordFloatHintShow(false);
        behaviour.RecordSpinButtonShow(false);
        behaviour.SetFreeHintEnable(false);
        behaviour.RecordAdLoaded(false);
        behaviour.SetSkipLevelEnable(false);
        GameRecord::UpdateStarInfo(currentLevel, record.starCount);
        GameRecord::Win(currentLevel);
        StartWinScreenshot();
        behaviour.RecordWinLevel(currentLevel, inkUsed);

        std::string name = GameRecord::GetLevelName(currentLevel);
        // The totals are fetched after RecordWinLevel has been given this attempt.
        int totalInk = behaviour.GetTotalConsumedInk(currentLevel);
        int retries = behaviour.GetRetryCount(currentLevel);
        int hints = behaviour.GetUseHintCount(currentLevel);
        float coins = GameRecord::CoinsVolume();
        int passes = behaviour.GetPassCount(currentLevel);
        int passInk = behaviour.GetPassTotalInk(currentLevel);
        // Eight values joined by "@", told apart by position alone: ink, total ink, retries,
        // stars, hints, coins, passes, pass ink. A win might begin "120@300@2@3@0@". Reordering
        // them would change what each place means.
        std::string label = std::to_string(inkUsed) + "@" + std::to_string(totalInk) + "@" +
                            std::to_string(retries) + "@" + std::to_string(record.starCount) + "@" +
                            std::to_string(hints) + "@" + FloatText(coins) + "@" +
                            std::to_string(passes) + "@" + std::to_string(passInk);
        PlatformUtils::ReportRealTimeEvent("level_finish", name, label);
        nlohmann::ordered_json params;
        params["ink_used"] = inkUsed;
        params["level_name"] = name;
        params["total_ink_used"] = totalInk;
        params["retry_times"] = retries;
        params["star_level"] = record.starCount;
        params["use_hint_count"] = hints;
        params["coin_volume"] = coins;
        params["pass_count"] = passes;
        params["pass_total_ink"] = passInk;
        std::string text = params.dump();
        FirebaseAnalyticsUtil::SendEvent("lf", text);
        AnalyticsHelper::LogLevelFinishByRemoteConfig(display, text);
    } else {
        behaviour.RecordFailLevel(currentLevel, inkUsed);
        if (hasShownHint()) behaviour.SetSkipLevelEnable(true);
    }
    StopRecord();
    if (mRecordTaskCoroutine) {
        // Zero stands for no running task, so the id is cleared once the routine is stopped.
        StopRoutine(mRecordTaskCoroutine);
        mRecordTaskCoroutine = 0;
    }
    // A stroke still being drawn ends now rather than staying half made and asleep.
    if (QuillarcPainter* p = Painter()) p->EndPainting();
    if (GameObject* p = painter.Get()) p->SetActive(false);
    record.isShowIntAd = ShowInterstialAd();
    // With a hitDuration of 0.5 the result comes after 1.7 s, or 1.8 s when a next-level tip is
    // due. The tip itself appears at 1.1 s whatever hitDuration is.
    float delay = hitDuration + kResultDelay;
    if (win && levelInfo && !levelInfo->nextLevelTipKey.empty()) {
        Timer::Schedule(
            kTipDelay, [this] { ShowNextLevelTip(); }, this);
        delay += kTipExtraDelay;
    }
    Timer::Schedule(
        delay, [this] { RunResultStep(); }, this);
}

bool GameController::IsShowInterstitialAd() const {
    return !SceneNavigator::mIsChallenge && !GameRecord::IsTutorialLevel(currentLevel) &&
           UserStrategy::IsShowInterstialAd() &&
           AppInterstialAd::isAdLoadedWhenShow(kNormalInterstitial) &&
           !CPlayerPrefs::IsInNoAdsTime();
}

// After a win the ad gives way to the win page's video button; after a loss the retry strategy has
// to allow it. True means that an ad has been scheduled, not that it has been shown.
bool GameController::ShowInterstialAd() {
    if (isWin ? GiftManager::Instance().IsShowWinpageVideoButton()
              : !UserStrategy::IsShowInterstialAdWhenRetry())
        return false;
    if (!IsShowInterstitialAd() || isShowFloatSuperBundle) return false;
    Timer::Schedule(
        kInterstitialDelay,
        [this] {
            DoShowInterstitialAd();
            OfferBundle();
        },
        this);
    return true;
}

void GameController::DoShowInterstitialAd() {
    if (!CPlayerPrefs::GetBool(PrefKeys::NoAdsEnteryInWinPage, false))
        CPlayerPrefs::SetBool(PrefKeys::NoAdsEnteryInWinPage, true);
    AppInterstialAd::ShowAd(kNormalInterstitial);
    CPlayerPrefs::RecordInterstialShowTime();
    GameRecord::retryCount = 0;
    // The next ad is requested as soon as this one is used, because IsShowInterstitialAd demands
    // one that is already loaded.
    AppInterstialAd::LoadAd(kNormalInterstitial);
}

void GameController::OfferBundle() {
    // A pending next-level tip takes precedence over the offer.
    if (levelInfo && !levelInfo->nextLevelTipKey.empty()) return;
    if (ConfigController::IsVIPFuncHide()) return;
    if (GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()) < 20) return;
    if (PlatformUtils::IsSuperiorBundleUnlocked() || PlatformUtils::IsWeeklySubscribeUnlocked())
        return;
    if (CPlayerPrefs::IsSuperiorBundleGuideShow()) return;
    if (!DialogUtil::IsAvailable("SuperiorBundleDialog")) return;
    // Both flags are set now and not with the dialog a second later, since RunResultStep may run
    // in between. They make it skip the continue page and tell the win page to hide its bundle
    // entry.
    isHideSuperBundleEntry = true;
    isHideContinueDialog = true;
    Timer::Schedule(
        kBundleDelay,
        [] {
            DialogUtil::ShowDialog("SuperiorBundleDialog");
            // Recorded when the dialog is requested, so leaving the scene during the delay does
            // not use up the offer.
            CPlayerPrefs::RecordSuperiorBundleGuideShow();
        },
        this);
}

void GameController::RunResultStep() {
    if (Button* off = recordOff.Get()) off->gameObject()->SetActive(false);
    if (Button* on = recordOn.Get()) on->gameObject()->SetActive(false);
    GameOverRecord record = gameOverRecord_.value_or(GameOverRecord{});
    WinPageDialogContext context(record.isWin, inkUsed, record.historyHighStar, record.starCount,
                                 recordFinished, record.isShowIntAd, isHideSuperBundleEntry,
                                 mCurGiftType, floatVideoAd);
    context.EndDuration = endDuration;
    // Tutorial levels chain directly: a loss reloads the same level and a win loads the next. Only
    // a win on the chapter's last level opens the win page; if no chapter is found, the level is
    // treated as not the last.
    if (GameRecord::IsTutorialLevel(currentLevel)) {
        int level = GameRecord::CurrentLevel();
        const ChapterInfo* chapter = GameRecord::CurrentChapter();
        if (!record.isWin)
            SceneNavigator::GotoLevel(level, true);
        else if (chapter && level == chapter->GetLastLevel())
            ShowWinPage(context);
        else
            SceneNavigator::GotoLevel(level + 1, true);
        return;
    }
    // A loss shows no page. Play stays frozen for another 0.3 s, and the freeze is lifted just
    // before the restart.
    if (!record.isWin) {
        Timer::Schedule(
            kFailRestartDelay,
            [this] {
                _isFreeze = false;
                RestartLevel();
            },
            this);
        return;
    }
    // Three stars leave nothing to improve, and a coming bundle offer rules out the continue page,
    // so both go straight to the win page.
    if (record.starCount == 3 || isHideContinueDialog) {
        ShowWinPage(context);
    } else {
        UserStrategy::RecordPlayNone3StarTimes();
        ShowMoreSolutionDialog(context);
    }
    // Reached only after a win outside the tutorial, as the other paths have returned by now.
    GameRecord::retryLevel = 0;
}

void GameController::ShowWinPage(const WinPageDialogContext& context) {
    DialogUtil::ShowDialogWithContext("WinPageDialog", context);
}

void GameController::ShowMoreSolutionDialog(const WinPageDialogContext& context) {
    // When the strategy declines the continue page the win page takes its place, and
    // continueRetryCount keeps its value.
    if (!UserStrategy::IsShowContinuePage()) {
        DialogUtil::ShowDialogWithContext("WinPageDialog", context);
        return;
    }
    DialogUtil::ShowDialogWithContext(
        "MoreSolutionDialog2",
        MoreSolutionDialog2Context(currentLevel, context.StarCount, context));
    GameRecord::continueRetryCount = 0;
}

}  // namespace bm
