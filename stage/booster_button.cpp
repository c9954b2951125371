#include "stage/booster_button.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void BoosterButton::Fields(FieldReader& f) {
    f("boostText", boostText)("speedText", speedText);
}

void BoosterButton::Start() {
    Reg& reg = Reg::Get();
    reg.EventDispatcher.AddEventListener(EventName::EVENT_BOOST_SPEED, this,
                                         &BoosterButton::OnBoostEvent);
    reg.OnBoostCountDownTrigger.AddListener(this, &BoosterButton::OnBoostCountDownStart);
    listening_ = true;
    ShowSpeed();
}

void BoosterButton::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg& reg = Reg::Get();
    reg.EventDispatcher.RemoveEventListener(EventName::EVENT_BOOST_SPEED, this,
                                            &BoosterButton::OnBoostEvent);
    reg.OnBoostCountDownTrigger.RemoveListener(this, &BoosterButton::OnBoostCountDownStart);
}

void BoosterButton::OnBoost(int seconds) {
    std::string coins = std::to_string(static_cast<int>(GameRecord::CoinsVolume()));
    PlatformUtils::ReportEvent("stage", "boost_btn", coins);
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    params["item_upgrade_level"] = std::to_string(store ? store->GetTotalItemUpgradeLevel() : 0);
    params["stickman_upgrade_level"] =
        std::to_string(store ? store->GetTotalStickmanUpgradeLevel() : 0);
    params["stage_level"] = std::to_string(store ? store->GetStageLevel() : 1);
    params["coin_volume"] = coins;
    FirebaseAnalyticsUtil::SendEvent("boost_btn", params.dump());

    isBoosting = true;
    countDownTime = static_cast<float>(seconds);
    heartCount = seconds * COUNT_PER_SECOND;
    if (boostText) boostText->text = Format("00:{0:00}", seconds);
    Reg::Get().OnBoostTrigger.Invoke(0);
}

void BoosterButton::OnBoostEvent(const AppEvent<int>& e) {
    if (e.data() <= 0) return;
    OnBoost(e.data());
    isSpeeding = true;
}

void BoosterButton::ShowSpeed() {
    if (speedText) speedText->text = Format("x{0}", isSpeeding ? 10 : 5);
}

void BoosterButton::Update() {
    ShowSpeed();
    if (!isBoosting) return;
    countDownTime -= Time::deltaTime();
    if (countDownTime > 0) {
        if (boostText) boostText->text = Format("00:{0:00}", static_cast<int>(countDownTime));
        int t = static_cast<int>(countDownTime * COUNT_PER_SECOND);
        if (heartCount - t > 0) {
            int owed = heartCount - t;
            heartCount = t;
            Reg::Get().OnBoostTrigger.Invoke(owed);
        }
        return;
    }
    countDownTime = 0;
    isBoosting = false;
    isSpeeding = false;
    if (boostText) boostText->text = "BOOST";
    int owed = heartCount;
    heartCount = 0;
    if (owed > 0) Reg::Get().OnBoostTrigger.Invoke(owed);
}

}  // namespace bm
