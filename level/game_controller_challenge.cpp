// The level controller in a drawing challenge: the end of an attempt with lives and reborn points,
// the revive dialog when no try is left, the next level or the challenge list after a win, and
// at a chapter's end the float reward that leads to the spin wheel.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/analytics_text.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hud/heart_progress.h"
#include "level/quillarc_painter.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "rewards/spin_reward_dialog_context.h"
#include "challenge/challenge_clear_dialog_context.h"

namespace bm {
namespace {

constexpr float kFailedDelay = 1;
constexpr float kNextLevelDelay = 1;
constexpr float kSpinWheelDelay = 0.5f;
constexpr float kChapterEndDelay = 2;
// The spin-again placement of the chapter-end wheel.
constexpr int kChallengeContinueViewId = 19;

}  // namespace

bool GameController::InChallengeLevel() {
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    return SceneNavigator::mIsChallenge && challenges && challenges->currentChallenge;
}

void GameController::SetUpChallengeUIElement() {
    // The title, the progress dots and the portal intro come with the challenge HUD.
    if (ChallengeInfos::Instance()->IsCurrentLevelChapterLast()) SetupChallengeFloatReward();
}

void GameController::SetupChallengeFloatReward() {
    mCurGiftType = GiftManager::Instance().GetChallengeGiftType();
    if (mCurGiftType != GiftType::SpinReward && mCurGiftType != GiftType::SpinReward_Box) {
        mCurGiftType = GiftType::None;
        return;
    }
    GameObject* level = GameObject::Find("Level");
    GameObject* container = Templates::Instantiate("Prefabs/ChFloatRewardContainer",
                                                   level ? &level->transform() : nullptr);
    if (!container) {
        Log::Warning("no Prefabs/ChFloatRewardContainer: the chapter ends without its reward");
        return;
    }
    challengeFloatRewardContainer = container;
    if (GameObject* star = targetStar.Get())
        container->transform().SetPosition(star->transform().position());
    GameObject* image = container->FindChild("Image");
    SpriteRenderer* sprite = image ? image->GetComponent<SpriteRenderer>() : nullptr;
    challengeFloatRewardImage = sprite;
    if (!sprite) return;
    sprite->sprite = mCurGiftType == GiftType::SpinReward ? "Images/ic_float_reward_spin"
                                                          : "Images/ic_float_reward_chest";
    Transform& t = image->transform();
    auto sequence = Sequence::Create();
    sequence->AppendInterval(0.5f);
    auto grow = Tweens::Scale(t, 1, 0.5f);
    grow->SetEase(Ease::OutBack);
    sequence->Append(Tweens::Fade(*sprite, 1, 0.15f));
    sequence->Join(grow);
    sequence->AppendInterval(1);
    for (float angle : {30.0f, -24.0f, 18.0f, -12.0f, 0.0f})
        sequence->Append(Tweens::LocalRotate(t, angle, 0.2f));
    sequence->SetUnscaledTime().SetLink(image);
    floatRewardSequence = sequence;
}

void GameController::ChallengeGameOver(bool win) {
    _isFreeze = true;
    isWin = win;
    Reg::Get().isWin = win;
    if (QuillarcPainter* p = Painter()) p->EndPainting();
    if (GameObject* p = painter.Get()) p->SetActive(false);
    ChallengeInfos& challenges = *ChallengeInfos::Instance();

    if (!win) {
        UserBehaviour::Instance().RecoredChallengeFailInCurrentChapter(
            challengeId, challenges.GetCurrentChapter());
        GetNearestRebornPoint();
        GameRecord::ChangeRemainingCount(challengeId, -1);
        UpdateHearts();
        Timer::Schedule(
            kFailedDelay, [this] { ChallengeFailed(); }, this);
        return;
    }

    lastChallengeRebornIndex = -1;
    std::string name = GameRecord::GetLevelName(currentLevel);
    int retries = UserBehaviour::Instance().GetRetryCount(currentLevel);
    float coins = GameRecord::CoinsVolume();
    PlatformUtils::ReportRealTimeEvent("level_finish", name,
                                       std::to_string(inkUsed) + "@0@" + std::to_string(retries) +
                                           "@0@0@" + FloatText(coins) + "@0@0");
    nlohmann::ordered_json params;
    params["ink_used"] = inkUsed;
    params["level_name"] = name;
    params["retry_times"] = retries;
    params["coin_volume"] = coins;
    FirebaseAnalyticsUtil::SendEvent("lf", params.dump());

    if (!challenges.IsCurrentLevelChapterLast()) {
        challenges.Win();
        Timer::Schedule(
            kNextLevelDelay, [] { SceneNavigator::GotoChallenge(true); }, this);
        return;
    }
    if (GameObject* reward = challengeFloatRewardContainer.Get()) {
        reward->SetActive(false);
        Timer::Schedule(
            kSpinWheelDelay,
            [] {
                DialogUtil::ShowDialogWithContext(
                    "SpinRewardDialog", SpinRewardDialogContext(kChallengeContinueViewId,
                                                                "continue", false, true, true));
            },
            this);
    }
    // The wheel holds game time while it is open, so this waits for it to close.
    Timer::Schedule(
        kChapterEndDelay,
        [] {
            ChallengeInfos* c = ChallengeInfos::Instance();
            if (!c) return;
            c->Win();
            if (c->currentLevelOrder == 1) {
                SceneNavigator::GotoChanllengeList(false, true);
            } else {
                Reg::Get().isShowNewChallenge = true;
                SceneNavigator::GotoChallenge(true);
            }
        },
        this);
    if (GameObject* star = targetStar.Get())
        if (GameObject* confetti = Templates::Instantiate("Effects/Confetti/Confetti")) {
            confetti->transform().SetPosition(star->transform().position());
            if (auto* particles = confetti->GetComponent<ParticleSystem>()) particles->Play();
        }
}

void GameController::ChallengeFailed() {
    if (GameRecord::GetRemainingCount(challengeId) <= 0)
        ShowContinueDialog();
    else
        RestartLevel();
}

float GameController::CalcDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

void GameController::GetNearestRebornPoint() {
    const auto& points = ChallengeRebornPointGroup;
    if (points.empty()) return;
    lastChallengeRebornIndex = -1;
    Ball* ball = Ball::Instance();
    if (!ball) return;
    Vec3 b = ball->transform().position();
    auto at = [&points](size_t i) -> GameObject* {
        return i < points.size() ? points[i].Get() : nullptr;
    };
    switch (gameMode) {
        case GameMode::Continuous: {
            GameObject* first = at(0);
            if (!first || b.y > first->transform().position().y) return;
            lastChallengeRebornIndex = 0;
            float best = CalcDistance(b, first->transform().position());
            // The walk ends at the first point farther than the one before it.
            for (size_t i = 1; GameObject* p = at(i); ++i) {
                float distance = CalcDistance(b, p->transform().position());
                if (distance > best) break;
                best = distance;
                lastChallengeRebornIndex = static_cast<int>(i);
            }
            break;
        }
        case GameMode::ContinuousVertical:
            for (size_t i = 0; GameObject* p = at(i); ++i) {
                if (b.y > p->transform().position().y) break;
                lastChallengeRebornIndex = static_cast<int>(i);
            }
            break;
        case GameMode::ContinuousHorizontal:
            for (size_t i = 0; GameObject* p = at(i); ++i) {
                if (b.x < p->transform().position().x) break;
                lastChallengeRebornIndex = static_cast<int>(i);
            }
            break;
        case GameMode::Normal:
            break;
    }
}

void GameController::ShowContinueDialog() {
    DialogUtil::ShowDialogWithContext("ChallengeClearDialog",
                                      ChallengeClearDialogContext(challengeId));
}

void GameController::SpendChallengeTry() {
    GetNearestRebornPoint();
    GameRecord::ChangeRemainingCount(challengeId, -1);
    if (GameRecord::GetRemainingCount(challengeId) <= 0)
        ShowContinueDialog();
    else
        RestartLevel();
}

void GameController::UpdateHearts() {
    GameObject* hearts = heartProgress.Get();
    if (!hearts || !hearts->activeInHierarchy()) return;
    if (auto* row = hearts->GetComponent<HeartProgress>())
        row->UpdateCount(GameRecord::GetRemainingCount(challengeId));
}

}  // namespace bm
