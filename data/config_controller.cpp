/*
 * Turns the remote configuration text into typed values. Each getter goes through Document, which
 * fetches the text and parses it again only when it has changed, then picks a member and converts
 * it. The cached document is shared by all getters without a lock, and pointers into it hold only
 * until the next parse, so values are copied out before returning.
 */
#include "data/config_controller.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

using nlohmann::json;

struct Cache {
    // Tells a cache that was never filled from one that holds an empty text.
    bool valid = false;
    std::string text;
    json document;  // null when the text is empty or not a JSON object
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

const json& Document() {
    std::string text = PlatformUtils::getConfigString().value_or("");
    Cache& c = TheCache();
    // The same text gives the same document, so the messages below are logged once per change and
    // not on every read.
    if (c.valid && c.text == text) return c.document;
    c.valid = true;
    c.text = std::move(text);
    // Cleared before parsing, so that a bad text leaves null and not the values of the text before
    // it.
    c.document = json();
    if (c.text.empty()) {
        Log::Info("remote configuration is empty; every remote value takes its default");
        return c.document;
    }
    // With false as the last argument a syntax error gives a discarded value and not an exception.
    json parsed = json::parse(c.text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning(
            "remote configuration is not a JSON object; every remote value takes its "
            "default");
        return c.document;
    }
    c.document = std::move(parsed);
    return c.document;
}

const json* Member(const json& object, std::string_view key) {
    // Also covers the null document, for which each lookup finds nothing and the defaults apply.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Numbers may come as ints, floats, truth values or decimal texts; anything else reads 0.
double Number(const json* value) {
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) {
        const std::string& s = value->get_ref<const std::string&>();
        double d = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        // The whole text must be a number: "1.5" reads 1.5, but "12px" stops early and falls
        // through to 0.
        if (ec == std::errc{} && ptr == s.data() + s.size()) return d;
    }
    return 0;
}

int Int(const json* value) {
    double d = Number(value);
    // Converting a double outside the int range is undefined, so such values read 0. NaN fails
    // both comparisons and ends here too. Fractions are cut toward zero, so 2.9 reads 2.
    if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
    return static_cast<int>(d);
}

// A missing group gives the default; a present group with a missing member reads 0.
int GroupInt(std::string_view group, std::string_view member, int defaultValue) {
    const json* g = Member(Document(), group);
    // The default depends on the group alone. Without "ink" the initial volume is 5000, but with
    // an empty "ink" object it is 0.
    if (!g) return defaultValue;
    return Int(Member(*g, member));
}

int SingleInt(std::string_view key, int defaultValue) {
    const json* v = Member(Document(), key);
    // A key that is present with an unusable value reads 0, not the default.
    return v ? Int(v) : defaultValue;
}

}  // namespace

std::optional<json> ConfigController::GetTrigger(std::string_view key) {
    const json* v = Member(Document(), key);
    if (!v) return std::nullopt;
    // Returns a copy, which stays valid when a later call replaces the cached document.
    return *v;
}
std::optional<json> ConfigController::GetServerTrigger(std::string_view key) {
    return GetTrigger(key);
}

int ConfigController::GetFreeWatchCommunityLevel() {
    return GroupInt("community", "freeWatchLevel", 20);
}
int ConfigController::GetContinuePageShowInterval() {
    return GroupInt("continue_page", "interval", 1);
}
int ConfigController::IsContinuePageEnable() {
    return GroupInt("continue_page", "enable", 1);
}
int ConfigController::GetContinuePageBeginLevel() {
    return GroupInt("continue_page", "beginLevel", 20);
}
int ConfigController::GetContinuePageStyle() {
    return GroupInt("continue_page", "style", 0);
}
int ConfigController::GetInterstialTestMode() {
    return GroupInt("interstial", "test_mode", 0);
}
int ConfigController::GetInterstialTestMultipleTimes() {
    return GroupInt("interstial", "test_multiple", 2);
}
int ConfigController::GetInterstialInterval() {
    return GroupInt("interstial", "interval", 60);
}
int ConfigController::GetRewardedViewNumForInterstialAd() {
    return GroupInt("interstial", "rewardAdNum", 3);
}
int ConfigController::GetInterstialLevelTimes() {
    return GroupInt("interstial", "level_times", 1);
}
int ConfigController::GetChallengeInterstialLevelTimes() {
    return GroupInt("interstial", "challenge_retry_times", 10);
}

std::array<float, 4> ConfigController::GetInterstialTimesMultiple() {
    std::array<float, 4> result{1, 1, 1, 1};
    const json* g = Member(Document(), "interstial");
    const json* multiple = g ? Member(*g, "multiple") : nullptr;
    // Entries are taken by position. A shorter list leaves the rest at 1, so [2, 3] gives 2, 3, 1,
    // 1, and entries beyond the fourth are ignored.
    if (multiple && multiple->is_array())
        for (size_t i = 0; i < result.size() && i < multiple->size(); ++i)
            result[i] = static_cast<float>(Number(&(*multiple)[i]));
    return result;
}

bool ConfigController::IsRetryShowInterstialAd() {
    return GroupInt("interstial", "isRetryShowAd", 0) == 1;
}
int ConfigController::GetChapterOnRetryShowInterstialAd() {
    return GroupInt("interstial", "retryShowAdChapter", 3);
}
int ConfigController::GetInitInkVolume() {
    return GroupInt("ink", "init", 5000);
}
int ConfigController::GetInkVolumeLeftForSupply() {
    return GroupInt("ink", "supply", 2500);
}

std::array<float, 3> ConfigController::GetWinPageRewardParam() {
    std::array<float, 3> result{500, 1.5f, 1.1f};
    const json* g = Member(Document(), "winpage");
    if (!g) return result;
    const char* names[] = {"max_reward", "max_multiple", "min_multiple"};
    // Each member falls back by itself, unlike in GroupInt: a group with only max_reward set to
    // 300 gives 300, 1.5 and 1.1.
    for (size_t i = 0; i < result.size(); ++i)
        if (const json* v = Member(*g, names[i])) result[i] = static_cast<float>(Number(v));
    return result;
}

int ConfigController::GetFloatHintTestStyle() {
    return GroupInt("float_hint", "style", 1);
}
int ConfigController::GetVerifyIAPEnabled() {
    return SingleInt("verify_iap", 0);
}
int ConfigController::GetLevelTestMode() {
    return SingleInt("level_test", 0);
}
int ConfigController::IsStickmanLevelTest() {
    return SingleInt("stickman_level_new", 0);
}
bool ConfigController::IsRewardBtnFreeEnable() {
    // Only the value 1 turns this on; 2 reads as off.
    return GroupInt("winpage", "reward_free", 0) == 1;
}
bool ConfigController::IsVIPFuncHide() {
    return SingleInt("disable_vip", 0) == 1;
}
bool ConfigController::IsDisableLoadAdWhenRetry(int /*place*/) {
    return SingleInt("disableLoadAdWhenRetry", 0) == 1;
}

void ConfigController::ClearCache() {
    // Resetting valid makes the next read parse again even when the text is the same.
    TheCache() = Cache{};
}

}  // namespace bm
