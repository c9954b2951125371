/*
 * Both public overloads end in Send, which drops the report while the Reg flag is off and
 * otherwise sends one "user_behavior" event with its parameters as JSON text.
 */
#include "data/user_behavior_util.h"

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "framework/reg.h"
#include "platform/firebase_analytics_util.h"

namespace bm {
namespace {

// A null levelInfo leaves the member out altogether; an empty string is still sent. Members keep
// the order in which they are added.
void Send(const std::string& page, const std::string& clickName, const std::string* levelInfo) {
    if (!Reg::Get().isRecordUserBehavior) return;
    nlohmann::ordered_json params;
    params["page"] = page;
    params["click_name"] = clickName;
    if (levelInfo) params["level_info"] = *levelInfo;
    FirebaseAnalyticsUtil::SendEvent("user_behavior", params.dump());
}

}  // namespace

void UserBehaviorUtil::TrackUserBehavior(const std::string& page, const std::string& clickName,
                                         bool isAddLevelInfo) {
    if (!isAddLevelInfo) return Send(page, clickName, nullptr);
    // Held in a local because Send takes a pointer to it.
    std::string name = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    Send(page, clickName, &name);
}

void UserBehaviorUtil::TrackUserBehavior(const std::string& page, const std::string& clickName,
                                         const std::string& levelInfo) {
    Send(page, clickName, &levelInfo);
}

}  // namespace bm
