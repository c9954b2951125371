#pragma once
// Every key the game keeps in the preference store, grouped by the code that owns it, with its
// type and the default its readers use (the store holds no defaults). bool is an int holding 1
// or 0; time is an int of Unix seconds. Keys formed from a prefix are built by the functions at
// the end, so no caller glues a key together by hand.

#include <optional>
#include <string>
#include <string_view>

#include "data/cosmetic_types.h"

namespace bm::PrefKeys {

using Key = std::string_view;

// Progress and currencies (GameRecord).
inline constexpr Key NewCurrentLevel = "new_current_level";                   // int, -1 (absent)
inline constexpr Key NewMaxPassedLevel = "new_max_passed_level";              // int, -1 (absent)
inline constexpr Key CurrentLevel = "current_level";                          // int, 1; older form
inline constexpr Key MaxPassedLevel = "max_passed_level";                     // int, 0; older form
inline constexpr Key ChallengeCurrentLevel = "challenge_current_level";       // int, never read
inline constexpr Key ChallengeMaxPassedLevel = "challenge_max_passed_level";  // int, never read
inline constexpr Key CoinsVolume = "coins_volume";                            // int, 50
inline constexpr Key HeartCount = "heart_count";                              // float, 0
inline constexpr Key InkVolume = "ink_volume";  // int, remote "ink"."init"
inline constexpr Key MaxRewardReceivedChapter = "max_reward_received_chapter";  // int, 0
inline constexpr Key ChallengeMaxScorePrefix = "challenge_max_score_";          // + id: int, 0

// Flags, counters and windows of CPlayerPrefs.
inline constexpr Key ChallengeNewBadge = "challenge_new_badge";                    // int, 1
inline constexpr Key NoAdsEndTime = "no_ads_end_time";                             // time, 0
inline constexpr Key NoAdsFirstTime = "no_ads_first_time";                         // bool, true
inline constexpr Key IsFirstPlay = "is_first_play";                                // bool, true
inline constexpr Key EverUsedHint = "ever_used_hint";                              // bool, false
inline constexpr Key EverShowFreeCoinGuide = "ever_show_free_coin_guide";          // bool, false
inline constexpr Key EverShowEraserGuide = "ever_show_eraser_guide";               // bool, false
inline constexpr Key IsFirstOpenShop = "is_first_open_shop";                       // bool, true
inline constexpr Key IsFreeSpinRewardUsed = "is_free_spin_reward_used";            // bool, false
inline constexpr Key AppeventRewardVideo = "appevent_reward_video";                // int, absent
inline constexpr Key AppeventHint = "appevent_hint";                               // int, absent
inline constexpr Key RewardedAdViewCount = "rewarded_ad_view_count";               // int, 0
inline constexpr Key LastShowInterstialAdTime = "last_show_interstial_ad_time";    // time, 0
inline constexpr Key GetSuperiorBundleCoinTime = "get_superior_bundle_coin_time";  // time, 0
inline constexpr Key ShowSuperiorBundleEntryCount = "show_superior_bundle_entry_count";  // int, 0
inline constexpr Key FreeSkipLevelCount = "free_skip_level_count";                       // int, 3
inline constexpr Key FloatPigShowTime = "float_pig_show_time";                           // time, 0
inline constexpr Key FreeBoostTimes = "free_boost_times";                                // int, 1
inline constexpr Key IsShowStageUpgradeGuide = "is_show_stage_upgrade_guide";        // bool, false
inline constexpr Key IsShowDreamGuide = "is_show_dream_guide";                       // bool, false
inline constexpr Key IsShowStickmanUpgradeGuide = "is_show_stickman_upgrade_guide";  // bool, false
inline constexpr Key IsShowWPStageUpgradeGuide = "is_show_wp_stage_upgrade_guide";   // bool, false
inline constexpr Key FreeCoinsEndTime = "free_coins_end_time";                       // time, 0
inline constexpr Key SuperBundleEndTime = "super_bundle_end_time";                   // time, 0
inline constexpr Key GameOptionSoundOn = "game_option_sound_on";  // bool, true; no save
inline constexpr Key GameOptionMusicOn = "game_option_music_on";  // bool, true; no save
inline constexpr Key BalanceStarCount = "balance_star_count";     // int, 0

// Pacing rules and per-level counters.
inline constexpr Key UsLaunchCount = "us_launch_count";                          // int, 0
inline constexpr Key UsFirstLaunchTime = "us_first_launch_time";                 // text, none
inline constexpr Key UsVisitCommunityCount = "us_visit_community_count";         // int, 0
inline constexpr Key UsVisitCommunityTime = "us_visit_community_time";           // time
inline constexpr Key UsShowHintGuideTime = "us_show_hint_guide_time";            // time
inline constexpr Key FirstLoadScreenshotImage = "first_load_screenshot_image";   // bool, false
inline constexpr Key RateBtnClicked = "rate_btn_clicked";                        // int, 0
inline constexpr Key LastWatchVideoAdTime = "last_watch_video_ad_time";          // time, 0
inline constexpr Key LevelStartTime = "level_start_time";                        // time, 0
inline constexpr Key FreeInk = "free_ink";                                       // int, 0
inline constexpr Key UseGiftInkCount = "use_gift_ink_count";                     // int, 0
inline constexpr Key LastGetGiftInkTime = "last_get_gift_ink_time";              // time
inline constexpr Key DoubleCoinsFuncEnable = "double_coins_func_enable";         // bool, false
inline constexpr Key DoubleCoinsFuncStartTime = "double_coins_func_start_time";  // time, 0
inline constexpr Key IsShowBoostRewardGuide = "is_show_boost_reward_guide";      // bool, false
inline constexpr Key IsGotFreeDoubleCoins = "is_got_free_double_coins";          // bool, false
inline constexpr Key FreeFloatPigCount = "free_float_pig_count";                 // int, 0
inline constexpr Key GetVipRewardCoinTime = "get_vip_reward_coin_time";          // time, 0
inline constexpr Key WatchVideoAdCount = "watch_video_ad_count";                 // int, 0
inline constexpr Key WatchVideoAdTotalCount = "watch_video_ad_total_count";      // int, 0
inline constexpr Key LastMpShowVipGuideTime = "last_mp_show_vip_guide_time";     // time, 0

// Cosmetics.
inline constexpr Key CurrentUsedBallType = "current_used_ball_type";    // int, 23 (Ball)
inline constexpr Key CurrentBallType = "current_ball_type";             // int, 23: no gift
inline constexpr Key LastUseBallTime = "last_use_ball_time";            // time, 0
inline constexpr Key PaidBallTypePrefix = "paid_ball_type_";            // + name: bool, false
inline constexpr Key CurrentColorType = "current_color_type";           // int, 0
inline constexpr Key CurrentGiftColorType = "current_gift_color_type";  // int, 0: no gift
inline constexpr Key LastUseColorTime = "last_use_color_time";          // time, 0
inline constexpr Key PaidColorTypePrefix = "paid_color_type_";          // + name: bool, false
inline constexpr Key CurrentSkinType = "current_skin_type";             // int, 0
inline constexpr Key CurrentGiftSkinType = "current_gift_skin_type";    // int, 0: no gift
inline constexpr Key LastUseSkinTime = "last_use_skin_time";            // time, 0
inline constexpr Key PaidSkinTypePrefix = "paid_skin_type";             // + name, no separator

// Framework and analytics.
inline constexpr Key LanguageOption = "language_option";        // text, the system language's code
inline constexpr Key ReportFields = "report_fields";            // text, absent
inline constexpr Key WpVideoAdCount = "wp_video_ad_count";      // int, absent
inline constexpr Key HintVideoAdCount = "hint_video_ad_count";  // int, absent
inline constexpr Key HomeStartCount = "home_start_count";       // int, absent
// One-shot milestone prefixes; the key is prefix + "_" + threshold (bool, false).
inline constexpr Key MilestoneFbLf = "fb_lf";
inline constexpr Key MilestoneAdwLf = "adw_lf";
inline constexpr Key MilestoneFbWpAd = "fb_wp_ad";
inline constexpr Key MilestoneAwWpAd = "aw_wp_ad";
inline constexpr Key MilestoneFbHintAd = "fb_hint_ad";
inline constexpr Key MilestoneAwHintAd = "aw_hint_ad";
inline constexpr Key MilestoneFbHomeStart = "fb_home_start";
inline constexpr Key MilestoneAwHomeStart = "aw_home_start";

// Level play.
inline constexpr Key IsShowStickGuide = "is_show_stick_guide";             // bool, true
inline constexpr Key NoAdsEnteryInWinPage = "no_ads_entery_in_win_page";   // bool, false
inline constexpr Key IsFirstFail = "is_first_fail";                        // bool, false
inline constexpr Key ShownCostCoinsForHint = "shown_cost_coins_for_hint";  // bool, false

// Screens, challenge mode and stage.
inline constexpr Key LastChallengeId = "last_challenge_id";                     // int, 0
inline constexpr Key ShowChallengeGuide1Count = "show_challenge_guide1_count";  // int, 0
inline constexpr Key ShowChallengeGuide2Count = "show_challenge_guide2_count";  // int, 0
inline constexpr Key ShowChallengeGuide3Count = "show_challenge_guide3_count";  // int, 0
inline constexpr Key IsShowStageEnrtyGuide = "is_show_stage_enrty_guide";       // bool, false
inline constexpr Key ShowChallengeGuide_1 = "show_challenge_guide_1";           // int, never read
inline constexpr Key ShowChallengeGuide_2 = "show_challenge_guide_2";           // int, never read
inline constexpr Key GuideChallengeReviveFirstTime =
    "guide_challenge_revive_first_time";                                            // bool, true
inline constexpr Key WelcomeBackFirstTime = "welcome_back_first_time";              // bool, true
inline constexpr Key WelcomeBackShowTime = "welcome_back_show_time";                // time, 0
inline constexpr Key StageLevel = "stage_level";                                    // int, 1
inline constexpr Key StageItemLevel = "stage_item_level";                           // int, 0
inline constexpr Key StageStickmanLevel = "stage_stickman_level";                   // int, 0
inline constexpr Key StageSelectedStickmanId = "stage_selected_stickman_id";        // int, 0
inline constexpr Key StageSelectedStickmanLevel = "stage_selected_stickman_level";  // int, 0
inline constexpr Key StageUnlockedStickmanPrefix = "stage_unlocked_stickman_";      // + id: int, 0

// Keys formed from a number put it in decimal after the prefix.
std::string ChallengeMaxScore(int challengeId);
std::string StageUnlockedStickman(int stickmanId);
std::string Milestone(Key prefix, int threshold);
// Keys formed from an enumeration member put its name after the prefix; a value outside the
// enumeration has no key.
std::optional<std::string> PaidBallType(BallType type);
std::optional<std::string> PaidColorType(InkColorType type);
std::optional<std::string> PaidSkinType(SceneSkinType type);

}  // namespace bm::PrefKeys
