// The level's hint: applying a paid or earned one, revealing the hint groups and chaining their
// zones; and the ball dressed in the skin in use.
#include <nlohmann/json.hpp>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/sound/sound_helper.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/path_placer.h"
#include "level/hint/sensitive_zone.h"
#include "level/quillarc_painter.h"
#include "platform/firebase_analytics_util.h"

namespace bm {
namespace {
constexpr float kHintAfterReload = 0.8f;
}

// The common end of the free, coin, gift and video ways to a hint. It charges nothing itself, so
// callers settle the price first. With no lines on the level the hint appears at once; otherwise
// it comes after the restart.
void GameController::OnHintCost() {
    UserBehaviour::Instance().RecordUseHint(currentLevel);
    CPlayerPrefs::AddHintTimes();
    QuillarcPainter* painter = Painter();
    if (painter && painter->IsHasLines()) {
        // The strokes would stand in the hint's way: the reload brings the hint with it.
        isShowHint = true;
        RestartLevel();
    } else {
        OnHintCostImpl(0);
    }
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(currentLevel);
    params["retry_times"] = UserBehaviour::Instance().GetRetryCount(currentLevel);
    params["coin_volume"] = GameRecord::CoinsVolume();
    FirebaseAnalyticsUtil::SendEvent("hint", params.dump());
}

void GameController::OnUseHint(const AppEvent<>&) {
    OnHintCost();
}

// Reveals all groups in one go. With three groups and 0 steps gained, all three become active and
// the count goes to 3; a second call finds 3 < 3 false and only plays the sound, so the zones
// aren't built twice.
void GameController::OnHintCostImpl(int) {
    if (hintsGroup.empty()) return;
    const int count = static_cast<int>(hintsGroup.size());
    if (LevelHintsGainSteps < count && hintsGroup[static_cast<size_t>(LevelHintsGainSteps)]) {
        for (auto& group : hintsGroup)
            if (GameObject* object = group.Get()) object->SetActive(true);
        LevelHintsGainSteps = count;
        GenerateSensitiveZones();
    }
    SoundHelper::Hint();
}

// Walks the groups backwards so that the next zone already exists when a zone needs it. For groups
// 1, 2, 3 it builds 3 with no next, then 2 leading to 3, then 1 leading to 2, and finally renders
// the path of 1. A group without a PathCreator is skipped and its neighbours are linked directly.
void GameController::GenerateSensitiveZones() {
    PathPlacer* placer = pathPlacer.Get();
    if (!placer) return;
    auto zoneTemplate = Templates::Load(SensitiveZone::kTemplate);
    if (!zoneTemplate) return;
    SensitiveZone* following = nullptr;
    for (auto it = hintsGroup.rbegin(); it != hintsGroup.rend(); ++it) {
        GameObject* group = it->Get();
        auto* path = group ? group->GetComponent<PathCreator>() : nullptr;
        if (!path) continue;
        GameObject* object = Templates::Instantiate(*zoneTemplate);
        auto* zone = object ? object->GetComponent<SensitiveZone>() : nullptr;
        if (!zone) {
            Log::Error(std::string(SensitiveZone::kTemplate) + " has no SensitiveZone");
            if (object) Destroy(object);
            return;
        }
        zone->SetPath(path, placer);
        zone->SetNext(following);
        following = zone;
    }
    if (following) following->RenderPath();
}

void GameController::ShowHintOfReload() {
    if (!SceneNavigator::mShowHint) return;
    // The flag is static and outlives the scene, so it is cleared at once; otherwise the next
    // level start would reveal a hint nobody asked for.
    SceneNavigator::mShowHint = false;
    // Calls the Impl rather than OnHintCost, because the use was already recorded and reported
    // before the reload.
    Invoke(kHintAfterReload, [this] { OnHintCostImpl(0); });
}

void GameController::UpdateBall() {
    if (!updateBall) return;
    if (Ball* ball = Ball::Instance()) BallManager::Instance().SetupBallEffect(ball->gameObject());
}

}  // namespace bm
