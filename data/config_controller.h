#pragma once
// Typed getters of the remote configuration, the JSON text the Android side supplies, each with
// its default. The text is fetched on every call; its parsed form is kept for as long as the
// text stays exactly the same.

#include <array>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bm {

class ConfigController {
public:
    // The top-level member of that name; nothing when the text is empty, not JSON, or lacks it.
    static std::optional<nlohmann::json> GetTrigger(std::string_view key);
    static std::optional<nlohmann::json> GetServerTrigger(std::string_view key);

    static int GetFreeWatchCommunityLevel();
    static int GetContinuePageShowInterval();
    static int IsContinuePageEnable();
    static int GetContinuePageBeginLevel();
    static int GetContinuePageStyle();
    static int GetInterstialTestMode();
    static int GetInterstialTestMultipleTimes();
    static int GetInterstialInterval();
    static int GetRewardedViewNumForInterstialAd();
    static int GetInterstialLevelTimes();
    static int GetChallengeInterstialLevelTimes();
    static std::array<float, 4> GetInterstialTimesMultiple();
    static bool IsRetryShowInterstialAd();
    static int GetChapterOnRetryShowInterstialAd();
    static int GetInitInkVolume();
    static int GetInkVolumeLeftForSupply();
    static std::array<float, 3> GetWinPageRewardParam();
    static int GetFloatHintTestStyle();
    static int GetVerifyIAPEnabled();
    static int GetLevelTestMode();
    static int IsStickmanLevelTest();
    static bool IsRewardBtnFreeEnable();
    static bool IsVIPFuncHide();
    static bool IsDisableLoadAdWhenRetry(int place);

    // Forgets the parsed text (tests that swap the Android side).
    static void ClearCache();
};

}  // namespace bm
