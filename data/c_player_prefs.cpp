/*
 * Gives the game's flags, counters and timed benefits named access to the PlayerPrefs key store.
 * The plain setters leave saving to the caller, while many of the named ones save at once. Timed
 * benefits share three helpers: ExtendWindow stores an end time in Unix seconds, IsInWindow
 * compares it with now, and ClockTimeLeft formats what remains. An absent key has a meaning too,
 * so a writer that starts from a default must use the same one as the matching reader.
 */
#include "data/c_player_prefs.h"

#include <algorithm>
#include <cstdio>

#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/prefs/player_prefs.h"
#include "framework/time_util.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

std::int64_t Now() {
    return TimeUtil::GetCurentUnixTimeStamp();
}

// The first call stores whenAbsent itself, not one more. All callers here pass 1, so the counts
// run 1, 2, 3.
void AddOne(std::string_view key, int whenAbsent) {
    if (!PlayerPrefs::HasKey(key))
        PlayerPrefs::SetInt(key, whenAbsent);
    else
        PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1);
}

void SetTime(std::string_view key) {
    PlayerPrefs::SetInt(key, static_cast<int>(Now()));
}

}  // namespace

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void CPlayerPrefs::SetInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
}
float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void CPlayerPrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void CPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}
// The default counts only while the key is absent. Once something is stored, 1 is true and every
// other number is false.
bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    return PlayerPrefs::GetInt(key, 0) == 1;
}
void CPlayerPrefs::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}
bool CPlayerPrefs::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(key);
}
void CPlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
}
void CPlayerPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
void CPlayerPrefs::Save() {
    PlayerPrefs::Save();
}

// The counter reads as 1 when absent and the badge shows below 3, so it takes two reads to clear
// it: 1, 2, then 3.
bool CPlayerPrefs::IsChallengeNewChange() {
    return GetInt(PrefKeys::ChallengeNewBadge, 1) < 3;
}
void CPlayerPrefs::SetChallengeNewChangeRead() {
    SetInt(PrefKeys::ChallengeNewBadge, GetInt(PrefKeys::ChallengeNewBadge, 1) + 1);
    Save();
}

// The flag pairs: each setter stores 1 or 0 and saves.
#define BM_FLAG(Getter, Setter, key, whenAbsent) \
    bool CPlayerPrefs::Getter() {                \
        return GetBool(key, whenAbsent);         \
    }                                            \
    void CPlayerPrefs::Setter(bool value) {      \
        SetBool(key, value);                     \
        Save();                                  \
    }
// The last argument is the answer before a setter has ever run: true for the first-time questions,
// false for the rest. With the wrong one, a new player would be treated as one who has already
// been through that step.
BM_FLAG(IsNoAdsFirstTime, SetNoAdsFirstTime, PrefKeys::NoAdsFirstTime, true)
BM_FLAG(IsFirstTimePlay, SetFirstTimePlay, PrefKeys::IsFirstPlay, true)
BM_FLAG(EverUsedHint, SetUsedHint, PrefKeys::EverUsedHint, false)
BM_FLAG(EverShowFreeCoinGuide, SetShowFreeCoinGuide, PrefKeys::EverShowFreeCoinGuide, false)
BM_FLAG(EverShowEraserGuide, SetShowEraserGuide, PrefKeys::EverShowEraserGuide, false)
BM_FLAG(IsFirstOpenShop, SetFirstTimeOpenShop, PrefKeys::IsFirstOpenShop, true)
BM_FLAG(IsFreeSpinRewardUsed, SetFreeSpinRewardUsed, PrefKeys::IsFreeSpinRewardUsed, false)
BM_FLAG(IsShowStageUpgradeGuide, SetStageGuideShow, PrefKeys::IsShowStageUpgradeGuide, false)
BM_FLAG(IsShowDreamGuide, SetDreamGuideShow, PrefKeys::IsShowDreamGuide, false)
BM_FLAG(IsShowStickmanUpgradeGuide, SetStickmanGuideShow, PrefKeys::IsShowStickmanUpgradeGuide,
        false)
BM_FLAG(IsShowWPUpgradeGuide, SetWPUpgradeGuideShow, PrefKeys::IsShowWPStageUpgradeGuide, false)
#undef BM_FLAG

void CPlayerPrefs::AddRewardTimes() {
    // Neither this nor AddHintTimes calls Save; they leave that to a later caller.
    AddOne(PrefKeys::AppeventRewardVideo, 1);
}
void CPlayerPrefs::AddHintTimes() {
    AddOne(PrefKeys::AppeventHint, 1);
}

void CPlayerPrefs::RecordRewardedAdViewCount() {
    // Views count up to display level 30; from 31 on the number stays as it is.
    if (GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()) > 30) return;
    AddOne(PrefKeys::RewardedAdViewCount, 1);
    Save();
}
int CPlayerPrefs::GetRewardedAdViewCount() {
    return GetInt(PrefKeys::RewardedAdViewCount, 0);
}

void CPlayerPrefs::RecordInterstialShowTime() {
    SetTime(PrefKeys::LastShowInterstialAdTime);
    Save();
}
bool CPlayerPrefs::IsOverInterstialInterval() {
    // With no time stored the last show counts as 0, so an ordinary interval has long passed and
    // the first ad is not held back. The comparison is strict: an interval of 30 is still running
    // at 30 seconds and over at 31.
    return Now() - GetInt(PrefKeys::LastShowInterstialAdTime, 0) >
           ConfigController::GetInterstialInterval();
}

void CPlayerPrefs::RecordRewardCoinGotTime() {
    SetTime(PrefKeys::GetSuperiorBundleCoinTime);
    Save();
}
int CPlayerPrefs::GetLastRewardCoinGotTime() {
    // A result of 0 means that no time has been recorded.
    return GetInt(PrefKeys::GetSuperiorBundleCoinTime, 0);
}

void CPlayerPrefs::RecordSuperiorBundleGuideShow() {
    PlatformUtils::SetSuperBundleGuideShow();
}
bool CPlayerPrefs::IsSuperiorBundleGuideShow() {
    return PlatformUtils::IsSuperBundleGuideShow();
}

void CPlayerPrefs::RecordSuperBundleEntryShowCount() {
    AddOne(PrefKeys::ShowSuperiorBundleEntryCount, 1);
    Save();
}

void CPlayerPrefs::RecordFloatPigShowTime() {
    SetTime(PrefKeys::FloatPigShowTime);
    Save();
}
bool CPlayerPrefs::IsShowFloatPig() {
    // The pause comes before everything else: at 59 seconds after the last show the answer is no,
    // at 60 the other checks decide. The ad is asked last, only when no free one is due.
    if (Now() - GetInt(PrefKeys::FloatPigShowTime, 0) < 60) return false;
    if (UserStrategy::IsShowFreeFloatPig()) return true;
    return AppHintRewardAd::Boost().IsLoadedWhenShow();
}

int CPlayerPrefs::GetFreeBoostTimes() {
    return GetInt(PrefKeys::FreeBoostTimes, 1);
}
void CPlayerPrefs::AddFreeBoostTimes(int count) {
    // Builds on the default of 1, so adding 2 before anything is stored gives 3.
    SetInt(PrefKeys::FreeBoostTimes, GetFreeBoostTimes() + count);
    Save();
}
void CPlayerPrefs::RemoveFreeBoostTimes() {
    // Stops at 0. A stored 0 is not an absent key, so the default of 1 does not come back once the
    // boosts are used up.
    SetInt(PrefKeys::FreeBoostTimes, std::max(0, GetFreeBoostTimes() - 1));
    Save();
}

int CPlayerPrefs::GetFreeSkipLevelChance() {
    return GetInt(PrefKeys::FreeSkipLevelCount, 3);
}
void CPlayerPrefs::RemoveFreeSkipLevelChance() {
    // The 2 is the default of 3 in GetFreeSkipLevelChance less the one used now, so the two
    // numbers must change together. Later calls count down to 0 and stay there.
    int next = HasKey(PrefKeys::FreeSkipLevelCount)
                   ? std::max(0, GetInt(PrefKeys::FreeSkipLevelCount, 0) - 1)
                   : 2;
    SetInt(PrefKeys::FreeSkipLevelCount, next);
    Save();
}

void CPlayerPrefs::ExtendWindow(std::string_view key, int seconds) {
    // Adds to the later of the stored end and now. With 100 seconds left, 300 more make 400; a
    // window that has run out starts again from now, so the gap since then costs nothing.
    std::int64_t end = std::max<std::int64_t>(GetInt(key, 0), Now()) + seconds;
    SetInt(key, static_cast<int>(end));
    Save();
}
bool CPlayerPrefs::IsInWindow(std::string_view key) {
    // The end second itself is already outside. An absent key reads as 0, which means no window is
    // open.
    return Now() < GetInt(key, 0);
}
std::string CPlayerPrefs::ClockTimeLeft(std::string_view key) {
    std::int64_t left = GetInt(key, 0) - Now();
    if (left < 0) return ZERO_TIME_IN_MIN_SEC;
    char text[32];
    // Minutes are not carried over into hours: 3725 seconds give 62:05. The casts match the long
    // long that the format expects.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    return text;
}

void CPlayerPrefs::AddNoAdsEndTime() {
    // The three timed benefits differ only in key and length, so a change to ExtendWindow,
    // IsInWindow or ClockTimeLeft reaches all of them.
    ExtendWindow(PrefKeys::NoAdsEndTime, NO_ADS_TIME_PER_VIDOE);
}
int CPlayerPrefs::GetNoAdsEndTime() {
    // This is the end as Unix time, not the seconds left, and 0 if the window was never opened.
    return GetInt(PrefKeys::NoAdsEndTime, 0);
}
bool CPlayerPrefs::IsInNoAdsTime() {
    return IsInWindow(PrefKeys::NoAdsEndTime);
}
std::string CPlayerPrefs::GetNoAdsTimeLeft() {
    return ClockTimeLeft(PrefKeys::NoAdsEndTime);
}

void CPlayerPrefs::AddFreeCoinsEndTime() {
    ExtendWindow(PrefKeys::FreeCoinsEndTime, FREE_COINS_TIME_PER_INTERVEL);
}
int CPlayerPrefs::GetFreeCoinsEndTime() {
    return GetInt(PrefKeys::FreeCoinsEndTime, 0);
}
bool CPlayerPrefs::IsInFreeCoinsTime() {
    return IsInWindow(PrefKeys::FreeCoinsEndTime);
}
std::string CPlayerPrefs::GetFreeCoinsClockTimeLeft() {
    return ClockTimeLeft(PrefKeys::FreeCoinsEndTime);
}
std::string CPlayerPrefs::GetFreeCoinsTimeLeft() {
    std::int64_t left = GetFreeCoinsEndTime() - Now();
    if (left < 0) return ZERO_TIME_IN_MIN_SEC;
    // Worded form of the same remainder, without leading zeros: 125 seconds give "2min 5s" where
    // the clock form gives 02:05.
    return std::to_string(left / 60) + "min " + std::to_string(left % 60) + "s";
}

void CPlayerPrefs::AddSuperBundleEndTime() {
    ExtendWindow(PrefKeys::SuperBundleEndTime, SUPER_BUNDLE_TIME_PER_INTERVEL);
}
int CPlayerPrefs::GetSuperBundleEndTime() {
    return GetInt(PrefKeys::SuperBundleEndTime, 0);
}
bool CPlayerPrefs::IsInSuperBundleTime() {
    return IsInWindow(PrefKeys::SuperBundleEndTime);
}
std::string CPlayerPrefs::GetSuperBundleClockTimeLeft() {
    return ClockTimeLeft(PrefKeys::SuperBundleEndTime);
}

}  // namespace bm
