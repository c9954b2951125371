/*
 * Holds the texts by which the code that raises an event and the code that listens for it meet on
 * the bus. The bus looks names up by their content, so the text counts and not the constant's
 * name, and trace lines and log messages show that text as well. Nothing in the types ties a name
 * to its event class; only the comments here do, and a raise with another class reaches no
 * listener. One function picks among the stage level-up names by number.
 */
#pragma once
// The names of the bus events, one constant each. Every placement of a rewarded video has four:
// its prefix followed by "VideoLoaded", "VideoRewarded", "VideoClosed" and "VideoClicked".

namespace bm {

// No object is needed: the members are static and constexpr, so a name is used as EventName::X.
// Two events must not share a text, since they would then be one name on the bus and their
// listeners would hear each other.
struct EventName {
    // Rewarded-video placements: Loaded, Closed and Clicked are plain records; Rewarded carries
    // an empty string.
    static constexpr const char* LOGIN_VIDEO_LOADED = "loginVideoLoaded";
    // Raised through DispatchEventWith with a text, so its class is AppEvent<std::string>. A
    // handler taking AppEvent<> fits the Loaded, Closed and Clicked names of a placement but is
    // not called for Rewarded.
    static constexpr const char* LOGIN_VIDEO_REWARDED = "loginVideoRewarded";
    static constexpr const char* LOGIN_VIDEO_CLOSED = "loginVideoClosed";
    static constexpr const char* LOGIN_VIDEO_CLICKED = "loginVideoClicked";
    static constexpr const char* DOUBLE_VIDEO_LOADED = "doubleVideoLoaded";
    static constexpr const char* DOUBLE_VIDEO_REWARDED = "doubleVideoRewarded";
    static constexpr const char* DOUBLE_VIDEO_CLOSED = "doubleVideoClosed";
    static constexpr const char* DOUBLE_VIDEO_CLICKED = "doubleVideoClicked";
    // The text has a capital inside, getInk, which the constant's name does not show. Lookup is by
    // exact text, so "getinkVideoLoaded" would be another event.
    static constexpr const char* GETINK_VIDEO_LOADED = "getInkVideoLoaded";
    static constexpr const char* GETINK_VIDEO_REWARDED = "getInkVideoRewarded";
    static constexpr const char* GETINK_VIDEO_CLOSED = "getInkVideoClosed";
    static constexpr const char* GETINK_VIDEO_CLICKED = "getInkVideoClicked";
    static constexpr const char* GIFT_VIDEO_LOADED = "giftVideoLoaded";
    static constexpr const char* GIFT_VIDEO_REWARDED = "giftVideoRewarded";
    static constexpr const char* GIFT_VIDEO_CLOSED = "giftVideoClosed";
    static constexpr const char* GIFT_VIDEO_CLICKED = "giftVideoClicked";
    // This prefix also begins hint3fail further down, but listeners are kept per whole name, so a
    // listener here does not hear those events.
    static constexpr const char* HINT_VIDEO_LOADED = "hintVideoLoaded";
    static constexpr const char* HINT_VIDEO_REWARDED = "hintVideoRewarded";
    static constexpr const char* HINT_VIDEO_CLOSED = "hintVideoClosed";
    static constexpr const char* HINT_VIDEO_CLICKED = "hintVideoClicked";
    static constexpr const char* SUPPLY_INK_VIDEO_LOADED = "supplyInkVideoLoaded";
    static constexpr const char* SUPPLY_INK_VIDEO_REWARDED = "supplyInkVideoRewarded";
    static constexpr const char* SUPPLY_INK_VIDEO_CLOSED = "supplyInkVideoClosed";
    static constexpr const char* SUPPLY_INK_VIDEO_CLICKED = "supplyInkVideoClicked";
    // Four placements start with the word challenge: this one, challengeContinue,
    // challengeContinue2 and challengeReward. Each needs its own registrations, as listening to
    // one does not cover the others.
    static constexpr const char* CHALLENGE_VIDEO_LOADED = "challengeVideoLoaded";
    static constexpr const char* CHALLENGE_VIDEO_REWARDED = "challengeVideoRewarded";
    static constexpr const char* CHALLENGE_VIDEO_CLOSED = "challengeVideoClosed";
    static constexpr const char* CHALLENGE_VIDEO_CLICKED = "challengeVideoClicked";
    static constexpr const char* INK_BOTTLES_SHOP_VIDEO_LOADED = "inkBottlesShopVideoLoaded";
    static constexpr const char* INK_BOTTLES_SHOP_VIDEO_REWARDED = "inkBottlesShopVideoRewarded";
    static constexpr const char* INK_BOTTLES_SHOP_VIDEO_CLOSED = "inkBottlesShopVideoClosed";
    static constexpr const char* INK_BOTTLES_SHOP_VIDEO_CLICKED = "inkBottlesShopVideoClicked";
    static constexpr const char* LUCKY_SPIN_VIDEO_LOADED = "luckySpinVideoLoaded";
    static constexpr const char* LUCKY_SPIN_VIDEO_REWARDED = "luckySpinVideoRewarded";
    static constexpr const char* LUCKY_SPIN_VIDEO_CLOSED = "luckySpinVideoClosed";
    static constexpr const char* LUCKY_SPIN_VIDEO_CLICKED = "luckySpinVideoClicked";
    static constexpr const char* CHAPTER_REWARD_VIDEO_LOADED = "chapterRewardVideoLoaded";
    static constexpr const char* CHAPTER_REWARD_VIDEO_REWARDED = "chapterRewardVideoRewarded";
    static constexpr const char* CHAPTER_REWARD_VIDEO_CLOSED = "chapterRewardVideoClosed";
    static constexpr const char* CHAPTER_REWARD_VIDEO_CLICKED = "chapterRewardVideoClicked";
    // The underscores around the 3 vanish and "fail" stays in lower case: hint3fail followed by
    // VideoLoaded gives "hint3failVideoLoaded". The name test expects exactly this spelling.
    static constexpr const char* HINT_3_FAIL_VIDEO_LOADED = "hint3failVideoLoaded";
    static constexpr const char* HINT_3_FAIL_VIDEO_REWARDED = "hint3failVideoRewarded";
    static constexpr const char* HINT_3_FAIL_VIDEO_CLOSED = "hint3failVideoClosed";
    static constexpr const char* HINT_3_FAIL_VIDEO_CLICKED = "hint3failVideoClicked";
    static constexpr const char* CHALLENGE_CONTINUE_VIDEO_LOADED = "challengeContinueVideoLoaded";
    static constexpr const char* CHALLENGE_CONTINUE_VIDEO_REWARDED =
        "challengeContinueVideoRewarded";
    static constexpr const char* CHALLENGE_CONTINUE_VIDEO_CLOSED = "challengeContinueVideoClosed";
    static constexpr const char* CHALLENGE_CONTINUE_VIDEO_CLICKED = "challengeContinueVideoClicked";
    // The 2 belongs to the prefix and is not a payload. A handler registered for both continue
    // placements can tell them apart by the event's type().
    static constexpr const char* CHALLENGE_CONTINUE2_VIDEO_LOADED = "challengeContinue2VideoLoaded";
    static constexpr const char* CHALLENGE_CONTINUE2_VIDEO_REWARDED =
        "challengeContinue2VideoRewarded";
    static constexpr const char* CHALLENGE_CONTINUE2_VIDEO_CLOSED = "challengeContinue2VideoClosed";
    static constexpr const char* CHALLENGE_CONTINUE2_VIDEO_CLICKED =
        "challengeContinue2VideoClicked";
    static constexpr const char* CHALLENGE_REWARD_VIDEO_LOADED = "challengeRewardVideoLoaded";
    static constexpr const char* CHALLENGE_REWARD_VIDEO_REWARDED = "challengeRewardVideoRewarded";
    static constexpr const char* CHALLENGE_REWARD_VIDEO_CLOSED = "challengeRewardVideoClosed";
    static constexpr const char* CHALLENGE_REWARD_VIDEO_CLICKED = "challengeRewardVideoClicked";
    // Not the same event as FREE_COINS_VIDEO_LOADED: this text is "playingFreeCoinsVideoLoaded",
    // that one is "FCVideoLoaded".
    static constexpr const char* PLAYING_FREE_COINS_VIDEO_LOADED = "playingFreeCoinsVideoLoaded";
    static constexpr const char* PLAYING_FREE_COINS_VIDEO_REWARDED =
        "playingFreeCoinsVideoRewarded";
    static constexpr const char* PLAYING_FREE_COINS_VIDEO_CLOSED = "playingFreeCoinsVideoClosed";
    static constexpr const char* PLAYING_FREE_COINS_VIDEO_CLICKED = "playingFreeCoinsVideoClicked";
    static constexpr const char* WATCH_COMMUNITY_VIDEO_LOADED = "watchCommunityVideoLoaded";
    static constexpr const char* WATCH_COMMUNITY_VIDEO_REWARDED = "watchCommunityVideoRewarded";
    static constexpr const char* WATCH_COMMUNITY_VIDEO_CLOSED = "watchCommunityVideoClosed";
    static constexpr const char* WATCH_COMMUNITY_VIDEO_CLICKED = "watchCommunityVideoClicked";
    // From here to the end of the placements the prefixes start with a capital, and case matters
    // in the lookup.
    static constexpr const char* NO_ADS_VIDEO_LOADED = "NoAdsVideoLoaded";
    static constexpr const char* NO_ADS_VIDEO_REWARDED = "NoAdsVideoRewarded";
    static constexpr const char* NO_ADS_VIDEO_CLOSED = "NoAdsVideoClosed";
    static constexpr const char* NO_ADS_VIDEO_CLICKED = "NoAdsVideoClicked";
    // The prefix is shortened to FLS, so the words of the constant do not appear in a trace:
    // "FLSVideoClosed" there is FLOAT_LUCKY_SPIN_VIDEO_CLOSED. The luckySpin names above are
    // separate events.
    static constexpr const char* FLOAT_LUCKY_SPIN_VIDEO_LOADED = "FLSVideoLoaded";
    static constexpr const char* FLOAT_LUCKY_SPIN_VIDEO_REWARDED = "FLSVideoRewarded";
    static constexpr const char* FLOAT_LUCKY_SPIN_VIDEO_CLOSED = "FLSVideoClosed";
    static constexpr const char* FLOAT_LUCKY_SPIN_VIDEO_CLICKED = "FLSVideoClicked";
    static constexpr const char* FREE_COINS_VIDEO_LOADED = "FCVideoLoaded";
    static constexpr const char* FREE_COINS_VIDEO_REWARDED = "FCVideoRewarded";
    static constexpr const char* FREE_COINS_VIDEO_CLOSED = "FCVideoClosed";
    static constexpr const char* FREE_COINS_VIDEO_CLICKED = "FCVideoClicked";
    // FH, FP, FC and TH differ by a single letter, and a slip in a typed text would still be a
    // valid name of another placement. Using the constants lets the compiler catch a misspelling.
    static constexpr const char* FLOAT_HINT_VIDEO_LOADED = "FHVideoLoaded";
    static constexpr const char* FLOAT_HINT_VIDEO_REWARDED = "FHVideoRewarded";
    static constexpr const char* FLOAT_HINT_VIDEO_CLOSED = "FHVideoClosed";
    static constexpr const char* FLOAT_HINT_VIDEO_CLICKED = "FHVideoClicked";
    static constexpr const char* BOOST_VIDEO_LOADED = "BoostVideoLoaded";
    static constexpr const char* BOOST_VIDEO_REWARDED = "BoostVideoRewarded";
    static constexpr const char* BOOST_VIDEO_CLOSED = "BoostVideoClosed";
    static constexpr const char* BOOST_VIDEO_CLICKED = "BoostVideoClicked";
    static constexpr const char* FLOAT_PIG_VIDEO_LOADED = "FPVideoLoaded";
    static constexpr const char* FLOAT_PIG_VIDEO_REWARDED = "FPVideoRewarded";
    static constexpr const char* FLOAT_PIG_VIDEO_CLOSED = "FPVideoClosed";
    static constexpr const char* FLOAT_PIG_VIDEO_CLICKED = "FPVideoClicked";
    static constexpr const char* TOP_HINT_VIDEO_LOADED = "THVideoLoaded";
    static constexpr const char* TOP_HINT_VIDEO_REWARDED = "THVideoRewarded";
    static constexpr const char* TOP_HINT_VIDEO_CLOSED = "THVideoClosed";
    static constexpr const char* TOP_HINT_VIDEO_CLICKED = "THVideoClicked";
    static constexpr const char* SCRATCH_VIDEO_LOADED = "SCVideoLoaded";
    static constexpr const char* SCRATCH_VIDEO_REWARDED = "SCVideoRewarded";
    static constexpr const char* SCRATCH_VIDEO_CLOSED = "SCVideoClosed";
    static constexpr const char* SCRATCH_VIDEO_CLICKED = "SCVideoClicked";
    // A new placement follows the same pattern: four constants with one prefix that no other
    // placement uses.
    static constexpr const char* SKIP_LEVEL_VIDEO_LOADED = "SKLVideoLoaded";
    static constexpr const char* SKIP_LEVEL_VIDEO_REWARDED = "SKLVideoRewarded";
    static constexpr const char* SKIP_LEVEL_VIDEO_CLOSED = "SKLVideoClosed";
    static constexpr const char* SKIP_LEVEL_VIDEO_CLICKED = "SKLVideoClicked";

    // The other names: plain records unless the comment names the class.
    static constexpr const char* EVENT_REFRESH_STAR_COUNT = "refresh_star_count";
    // Win and fail are two names without a payload, so a handler interested in both registers
    // twice and reads the outcome from the event's type().
    static constexpr const char* EVENT_SHOW_STAR_WIN = "show_star_win";
    static constexpr const char* EVENT_SHOW_STAR_FAIL = "show_star_fail";
    static constexpr const char* EVENT_SHOW_ENDING = "show_ending";
    static constexpr const char* EVENT_START_RECORD = "start_record";
    // Failure is a plain record while success carries a text, so one handler method cannot serve
    // both names.
    static constexpr const char* PAYMENT_FAILED = "payment_failed";
    static constexpr const char* PAYMENT_SUCCESSED = "payment_successed";  // AppEvent<std::string>
    static constexpr const char* EVENT_START_GIFT_INK_TIMER = "start_gift_ink_timer";
    static constexpr const char* VIP_LOGIN = "vip_login";
    static constexpr const char* VIP_SUBSCRIBE_SUCCESS = "vip_subscribe_success";
    // The event class is deduced from the argument, so the value must be a float: 0.5f raises
    // AppEvent<float>, while 0.5 raises AppEvent<double> and 1 raises AppEvent<int>, and neither
    // of these reaches a float listener.
    static constexpr const char* EVENT_CHANGE_GRAVITY_SCALE =
        "change_gravity_scale";  // AppEvent<float>
    static constexpr const char* EVENT_BALL_GRAVITY_SCALE =
        "ball_gravity_scale";  // AppEvent<float>
    // The argument must have the enclosed type itself; its value passed as an int would raise
    // AppEvent<int>.
    static constexpr const char* EVENT_WATCH_PLAY_VIDEO =
        "watch_play_video";  // AppEvent<WatchCommunityEventType>
    // Showing and hiding are separate names, not one name with a truth value.
    static constexpr const char* EVENT_SHOW_MAGNIFY_GLASS = "show_magnify";
    static constexpr const char* EVENT_HIDE_MAGNIFY_GLASS = "hide_magnify";
    static constexpr const char* EVENT_ADD_COINS_ANIM_END = "add_coins_anim_end";
    // A different event from EVENT_RETRY_GAME, whose text is "on_game_retry"; a listener for one
    // does not hear the other.
    static constexpr const char* EVENT_RESTART_GAME = "restart_game";
    static constexpr const char* EVENT_USE_HINT = "use_hint";
    static constexpr const char* EVENT_GET_FREE_HINT = "get_free_hint";
    static constexpr const char* EVENT_CLOSE_DIALOG = "close_dialog";
    static constexpr const char* EVENT_RETRY_GAME = "on_game_retry";
    static constexpr const char* EVENT_ENTERY_PORTAL = "entery_portal";
    static constexpr const char* EVENT_VIDEO_UPLOADED = "video_uploaded";
    static constexpr const char* EVENT_GO_NEXT_LEVEL = "go_next_level";
    static constexpr const char* EVENT_START_GAME = "start_game";
    // Raising this name without a value makes a plain record, which the bool listeners do not
    // receive; the outcome has to be passed as true or false.
    static constexpr const char* EVENT_GAME_OVER = "game_over";    // AppEvent<bool>
    // The payload is a raw pointer and does not keep the object alive, so a handler that stores it
    // for later must allow for the object being destroyed. A pointer to a derived type, or a bare
    // nullptr, would raise another event class.
    static constexpr const char* EVENT_CATCH_COIN = "catch_coin";  // AppEvent<GameObject*>
    static constexpr const char* EVENT_SHOP_DIALOG_CLOSED = "shop_dialog_closed";
    // A literal or other const char* can be passed here, since the bus wraps it in std::string,
    // and a null pointer becomes an empty text.
    static constexpr const char* EVENT_ACTIVE_GHOST = "active_ghost";      // AppEvent<std::string>
    static constexpr const char* EVENT_ACTIVE_GRAVITY = "active_gravity";  // AppEvent<std::string>
    static constexpr const char* EVENT_SHOW_ERASER_GUIDE = "show_eraser_guide";
    // Must be raised with an int. An enumeration or a long is not converted and would raise a
    // class of its own.
    static constexpr const char* EVENT_GET_REWARD = "get_reward";  // AppEvent<int>
    static constexpr const char* EVENT_COST_COIN = "cost_coin";
    static constexpr const char* EVENT_ON_BOARDING_HOT_AIR_BALLOON =
        "on_boarding_hot_air_balloon";                         // AppEvent<GameObject*>
    static constexpr const char* EVENT_ADD_LINE = "add_line";  // AppEvent<Rigidbody2D*>
    // The class is deduced from both arguments in this order, item first and part second; swapping
    // them or passing a derived item pointer gives a class no listener of this name takes.
    static constexpr const char* EVENT_TOUCH_OBSTACLE =
        "touch_obstacle";  // AppEvent<ChallengeItem*, Obstacle::Part>
    static constexpr const char* EVENT_CLOSE_ARCADE_DIALOG = "close_arcade_dialog";
    static constexpr const char* EVENT_CLOSE_ADD_COINS_COMPLETE = "close_add_coins_complete";
    static constexpr const char* EVENT_CHALLENGE_REVIVE = "challenge_revive";
    // A count or flag held as an int has to be turned into a bool first, or the raise becomes
    // AppEvent<int>.
    static constexpr const char* EVENT_BALL_TOUCH_PLATFORMER =
        "ball_touch_platformer";                                     // AppEvent<bool>
    static constexpr const char* EVENT_BOOST_SPEED = "boost_speed";  // AppEvent<int>
    // This name and the next three are the ones StageLevelUpName can return. They are plain
    // records, so the upgrade type reaches the handler only through the name.
    static constexpr const char* STAGE_LEVEL_UP_STICKMAN = "stage_level_up_stickman";
    static constexpr const char* STAGE_LEVEL_UP_HIFI = "stage_level_up_hifi";
    static constexpr const char* STAGE_LEVEL_UP_LIGHT = "stage_level_up_light";
    static constexpr const char* STAGE_LEVEL_UP_DANCER = "stage_level_up_dancer";
    // Not returned by StageLevelUpName for any number; it has to be raised by this constant.
    static constexpr const char* STAGE_LEVEL_UP_STAGE = "stage_level_up_stage";
    static constexpr const char* STAGE_LEVEL_UP_STAGE_MSG = "stage_level_up_stage_msg";
    static constexpr const char* STAGE_UPGRADE_DLG_CLOSED = "stage_upgrade_dlg_closed";
    static constexpr const char* STAGE_TOUCH_COUNT_UP = "stage_touch_count_up";
    // The 1 is part of the name, as in the two guide names below, and not a value the handler
    // receives.
    static constexpr const char* STAGE_TOUCH_COUNT_REACH_1 = "stage_touch_count_reach_1";
    static constexpr const char* STAGE_TOUCH_PER = "stage_touch_per";
    static constexpr const char* STAGE_GUIDE_DIALOG_SHOW = "stage_guide_dialog_show";
    static constexpr const char* STAGE_GUIDE_1_FINISHED = "stage_guide_1_finished";
    static constexpr const char* STAGE_GUIDE_2_FINISHED = "stage_guide_2_finished";
    static constexpr const char* STAGE_GUIDE_ITEM_UPGRADE_FINISHED =
        "stage_guide_item_upgrade_finished";
    static constexpr const char* STAGE_GUIDE_STICKMAN_UPGRADE_FINISHED =
        "stage_guide_stickman_upgrade_finished";

    // The item level-up event of an upgrade type: 1 light, 2 dancer, 3 stickman, else hi-fi.
    static constexpr const char* StageLevelUpName(int upgradeType) {
        // The numbers do not follow the order in which the constants are declared, so they must
        // not be derived from it. The result points to a constant text that stays valid for the
        // whole run and must not be freed.
        switch (upgradeType) {
            case 1:
                return STAGE_LEVEL_UP_LIGHT;
            case 2:
                return STAGE_LEVEL_UP_DANCER;
            case 3:
                return STAGE_LEVEL_UP_STICKMAN;
            // Takes every other number, including 0, 4 and negative ones, so the result is never
            // null and can go straight to DispatchEvent. A new upgrade type without its own case
            // would be announced as hi-fi without any error.
            default:
                return STAGE_LEVEL_UP_HIFI;
        }
    }
};

}  // namespace bm
