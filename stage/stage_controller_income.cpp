// The stage's fan income: paid taps, the passive tap, boost payments and the venue rule.

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/template/template.h"
#include "engine/ui/rect_transform.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "stage/stage_controller.h"
#include "stage/stage_fans.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

// Turns taps, waiting time and boosts into fans. A payment draws a heart when there is a panel to
// hold it, then adds the store's per-tap amount to StageFans, or 1 when there is no store. The
// venue rule works from the total instead: once the fan count covers the next venue's price, it
// asks the store to move up and then dispatches the stage level-up event.
void StageController::OnPerTouch(const AppEvent<>&) {
    double now = Time::realtimeSinceStartup();
    if (now - touchLastTime < kPaidTapInterval) return;
    AddHearts(1);
    // Only a paid tap moves the mark: of taps at 0, 0.06 and 0.12 s, the first and third pay.
    touchLastTime = now;
}

void StageController::SpawnHeart(float x, float y) {
    if (!panelTransform || heartPrefab.empty()) return;
    GameObject* heart = Templates::Instantiate(heartPrefab, &panelTransform->transform());
    if (!heart) return;
    if (auto* rect = heart->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, y});
}

void StageController::AddHearts(int num) {
    if (panelTransform) {
        Vec2 size = panelTransform->size();
        for (int i = 0; i < num; ++i)
            SpawnHeart(size.x * 0.5f - size.x / 9.0f, size.y / 4.8f - size.y);
    }
    // Pays one tap's worth whatever num is; num sets only how many hearts are drawn.
    StageFans::Add(Store() ? Store()->GetHeartCountPerTap() : 1.0f);
}

void StageController::AddHeartsPerSecond() {
    // Re-arms itself after each payment, so one call keeps the income running and a second call
    // would double it.
    Invoke(kPassiveTapDelay, [this] {
        AddHearts(1);
        AddHeartsPerSecond();
    });
}

void StageController::OnBoostTrigger(int count) {
    if (count > 0) {
        AddBoostHeart(count);
        return;
    }
    Cheer();
    ShowTouchReachedEffects();
}

void StageController::AddBoostHeart(int count) {
    if (panelTransform) {
        Vec2 size = panelTransform->size();
        SpawnHeart(Random::Range(30 - size.x / 2, size.x / 2 - 30), size.y / 4.8f - size.y);
    }
    float perTap = Store() ? Store()->GetHeartCountPerTap() : 1.0f;
    StageFans::Add(perTap * static_cast<float>(count));
}

void StageController::OnHeartCountChanged() {
    StickUpgradeManager* store = Store();
    if (!store) return;
    int venue = store->GetStageLevel();
    if (venue >= static_cast<int>(store->GetStageLevels().size())) return;
    if (venue > 0 &&
        GameRecord::HeartCount() >= static_cast<float>(store->GetStageUpgradeHearts(venue + 1))) {
        store->UpgradeStage();
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_STAGE_MSG);
    }
}

}  // namespace bm
