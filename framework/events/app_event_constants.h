#pragma once
// The standard app-event names handed to the Android side's app-event recorder.

namespace bm {

struct AppEventConstants {
    static constexpr const char* EVENT_LOW_LEVEL_FINISH = "fb_mobile_tutorial_completion";
    static constexpr const char* EVENT_MID_LEVEL_FINISH = "fb_mobile_achievement_unlocked";
    static constexpr const char* EVENT_HIGH_LEVEL_FINISH = "fb_mobile_content_view";
    static constexpr const char* EVENT_LTV = "fb_mobile_add_payment_info";
    static constexpr const char* EVENT_DOUBLE_AD = "fb_mobile_search";
    static constexpr const char* EVENT_HINT_AD = "fb_mobile_spent_credits";
    static constexpr const char* EVENT_HOME_START = "fb_mobile_rate";
};

}  // namespace bm
