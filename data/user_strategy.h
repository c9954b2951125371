#pragma once
// The pacing rule book: the launch count and the rules that start-up and a won level consult.

#include <functional>
#include <string>

namespace bm {

class UserStrategy {
public:
    static constexpr int CHALLENGE_UNLOCKED_LEVLES = 60;

    // Counts this launch; only the first call of a process counts.
    static void Launch();
    // The number of this launch, the current one included (0 before Launch).
    static int launchCount() { return launchCount_; }
    static bool IsFirstLaunch() { return launchCount_ < 2; }

    static bool IsStickmanLeveTestMode();
    // Three free flying pigs, then only with a boost video.
    static bool IsShowFreeFloatPig();
    static void RecordShowFreeFloatPigTime();
    // Sixty levels past the tutorial open the challenge mode.
    static bool IsChallengeUnlocked();
    // The result page's share button went to the community.
    static void VisitCommunity();
    static bool ShouldShowVIPGuideInMainPage() { return false; }
    static void RecordLastMainPageVIPGuideShowTime();

    // The home scene: with the stickman stage unless the Android side hides it.
    static bool IsShowStickmanStage();
    static std::string GetHomeSceneName();

    // What the level HUD shows, for the current level.
    static bool ShouldShowCommunity();
    static bool ShouldShowFreeCoinBtn();
    static bool ShouldShowShopSkinBtn();
    static bool ShouldShowShopGuide() { return false; }
    static bool IsStickManLevel();
    // The easy levels draw the hint lines themselves instead of showing dots.
    static bool IsHintDirectlyUse();
    // A level scene started: counts the retry and remembers the level as entered.
    static void RecordRetryTimes();
    // When the current level scene started, and the whole seconds since.
    static void RecordLevelStarTime();
    static int GetLevelConsumeTime();
    // The eraser guide: challenge mode only, once per installation.
    static bool ShouldShowEraserGuide();

    static void RecordNone3StarPassedLevel(bool isForcceRefresh, int starCount);
    static void UpdateNone3StarPassedLevel(bool isContainCurLevel, int starCount);
    static void ResetCurLevelRetryTimes();
    static void RecordPassedLevelInfos();

    // Interstitials and the continue page, asked fresh at the end of an attempt.
    static bool IsShowInterstialAd();
    // The cross-promotion tile: display levels from 20 on whose last digit is 3 or 8.
    static bool IsShowFloatAd();
    static bool IsShowInterstialAdWhenRetry();
    static bool IsShowContinuePage();
    static void RecordPlayNone3StarTimes();
    // Restarts: a failure report to the Android side, and the challenge retry count.
    static void RecordCurLevelFailureTimes(bool isClickRetry);
    static void RecordChallengeRetryTimes();
    // Enough challenge retries since the last challenge interstitial.
    static bool IsShowChallengeInterstialAd();
    // Flying coins for an amount: amount / 50, kept within 3..20.
    static int CalculateAnimCoins(int coins);
    // The shop's bundle row: not hidden remotely, display level 20 passed, neither the bundle
    // nor the weekly subscription owned, and no ad removal bought.
    static bool IsShowSuperBundleItem();
    // Double coins are on for 1800 s from their start.
    static bool IsDoubleCoinsFuncEnable();
    static void RecordVideoAdWatchTimes();
    static int GetTotalVideoAdWatchTimes();
    // The daily coins of a bundle owner or a weekly subscriber: once per local calendar day.
    static bool IsSuperiorBundleCoinEnabel();
    static bool IsSubscriptionRewardCoinsEnabel();
    static void RecordVIPRewardCoinssGotTime();
    // The home page's floating coin gift: once a new day has begun, from display level 20.
    static bool IsShowFloatCoin();
    static void SetDoubleCoinsFuncEnable(bool isEnable);
    static void RecordDoubleCoinsFuncStartTime(int time);
    // Once any double-coins period has started, rewards give no boosts.
    static bool IsDisableRewardBoost();
    // The result page's reward button is free once, at display level 5.
    static bool IsRewardBtnFree(int displayLevel);
    // The spin wheel's guaranteed first prizes, each on the first clear of its level.
    static bool IsLuckyRewardBoost();
    static bool IsLuckyRewardDoubleCoins();
    static bool IsLuckyRewardStickman();
    // The result page's rate entry: display level 33 or 63 outside the tutorial, never clicked.
    static bool IsShowRateGuide();
    static void RecordRateBtnClicked();
    // The bundle entry in place of the reward button: display level 30, 40 or 50, the bundle not
    // hidden remotely nor owned, its guide already shown, and neither the rate entry nor the
    // reward button due.
    static bool IsShowFloatSuperBundle();

    // The hint offers of a level. A teaching level is one of the few real ids that teach a
    // level object; the easy levels (display level 20 and below) give their hints for free.
    static bool IsTutorialLevel();
    static bool IsHintFree();
    static bool IsFloatHintFree();
    static bool IsHintDirectlyUseEnable() { return true; }
    static bool ShouldShowLevelHintBtn();
    // The floating hint or hint offer is due after this many ended attempts of the level:
    // every odd one on the easy levels, from the interval on every second one above them.
    static bool ShouldShowFloatHintOrHintDialog(int currentLevel);

    // What a level scene asks to load when it starts. A retry may be kept from loading again
    // remotely; the readiness of the slots is the ad bridge's (tests set their own).
    static bool IsLoadInterstialAd();
    static bool IsShouldLoadInterstialAd();
    static bool IsShouldLoadHintAd();
    static bool IsShouldLoadDoubleAd();
    struct AdReadiness {
        std::function<bool()> interstitialLoaded;
        std::function<bool()> topHintLoaded;
        std::function<bool()> doubleLoaded;
    };
    // Stands in for the ad bridge's answers; an empty query counts as not loaded.
    static void SetAdReadiness(AdReadiness readiness);

    // Lets the next Launch count again (tests of a new process).
    static void ResetForTests() {
        launched_ = false;
        launchCount_ = 0;
    }

private:
    static inline bool launched_ = false;
    static inline int launchCount_ = 0;
};

}  // namespace bm
