/*
 * Gives static access to one shared preference store, so no object is created and the class keeps
 * no state of its own; what one call writes, the next reads back under the same key. The named
 * flags and counters each fix a key and a default, and GetBool and SetBool keep truth values as
 * ints. The timed windows store an end time under a key, and the private helpers take that key, so
 * one set of rules can serve them all: an Add call moves the end, and the other calls compare it
 * with the current time.
 */
#pragma once
// Typed access to the preference store: truth values as 1 or 0, the game's named flags and
// counters, and the three timed windows (ad-free time, free-coins wait, bundle time).

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

class CPlayerPrefs {
public:
    static constexpr int CHALLENGE_VERSION = 3;
    // In seconds, added by each AddNoAdsEndTime call: two calls at one moment give 600 seconds, or
    // ten minutes.
    static constexpr int NO_ADS_TIME_PER_VIDOE = 300;
    static constexpr int FREE_COINS_TIME_PER_INTERVEL = 480;
    // In seconds: 172800 is 48 hours.
    static constexpr int SUPER_BUNDLE_TIME_PER_INTERVEL = 172800;
    static constexpr const char* ZERO_TIME_IN_MIN_SEC = "00:00";

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    // defaultValue when absent, else whether the stored int is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // True until SetChallengeNewChangeRead has been called twice. After the first call the stored
    // number is 2, still below CHALLENGE_VERSION.
    static bool IsChallengeNewChange();
    static void SetChallengeNewChangeRead();
    static bool IsNoAdsFirstTime();
    static void SetNoAdsFirstTime(bool isFirstTime);
    static bool IsFirstTimePlay();
    static void SetFirstTimePlay(bool isFirstTime);
    static bool EverUsedHint();
    static void SetUsedHint(bool usedHint);
    static bool EverShowFreeCoinGuide();
    static void SetShowFreeCoinGuide(bool shown);
    static bool EverShowEraserGuide();
    static void SetShowEraserGuide(bool usedEraser);
    static bool IsFirstOpenShop();
    static void SetFirstTimeOpenShop(bool isFirstTime);
    static bool IsFreeSpinRewardUsed();
    static void SetFreeSpinRewardUsed(bool used);
    static void AddRewardTimes();
    static void AddHintTimes();
    static void RecordRewardedAdViewCount();
    static int GetRewardedAdViewCount();
    static void RecordInterstialShowTime();
    // The interval must be exceeded: with 60 seconds, a call exactly 60 seconds after the recorded
    // show still gives false.
    static bool IsOverInterstialInterval();
    static void RecordRewardCoinGotTime();
    static int GetLastRewardCoinGotTime();
    static void RecordSuperiorBundleGuideShow();
    static bool IsSuperiorBundleGuideShow();
    static void RecordSuperBundleEntryShowCount();
    static void RecordFloatPigShowTime();
    static bool IsShowFloatPig();
    // Starts at 1 when nothing is stored, so AddFreeBoostTimes(2) on a new store gives 3. Removing
    // stops at 0.
    static int GetFreeBoostTimes();
    static void AddFreeBoostTimes(int count);
    static void RemoveFreeBoostTimes();
    static bool IsShowStageUpgradeGuide();
    static void SetStageGuideShow(bool isShow);
    static bool IsShowDreamGuide();
    static void SetDreamGuideShow(bool isShow);
    static bool IsShowStickmanUpgradeGuide();
    static void SetStickmanGuideShow(bool isShow);
    static bool IsShowWPUpgradeGuide();
    static void SetWPUpgradeGuideShow(bool isShow);
    static int GetFreeSkipLevelChance();
    static void RemoveFreeSkipLevelChance();

    // Ad-free time.
    static void AddNoAdsEndTime();
    static int GetNoAdsEndTime();
    static bool IsInNoAdsTime();
    static std::string GetNoAdsTimeLeft();
    // Free-coins wait.
    static void AddFreeCoinsEndTime();
    static int GetFreeCoinsEndTime();
    static bool IsInFreeCoinsTime();
    static std::string GetFreeCoinsClockTimeLeft();
    // In words, such as "2min 5s" where the clock form gives "02:05". Once the end has passed,
    // both forms give "00:00".
    static std::string GetFreeCoinsTimeLeft();
    // Bundle time.
    static void AddSuperBundleEndTime();
    static int GetSuperBundleEndTime();
    static bool IsInSuperBundleTime();
    static std::string GetSuperBundleClockTimeLeft();

private:
    // Adds the seconds to the later of the stored end and now, so a running window keeps its
    // remaining time and an expired one restarts from now.
    static void ExtendWindow(std::string_view key, int seconds);
    static bool IsInWindow(std::string_view key);
    // Minutes are not carried into hours: 3600 seconds left reads "60:00".
    static std::string ClockTimeLeft(std::string_view key);
};

}  // namespace bm
