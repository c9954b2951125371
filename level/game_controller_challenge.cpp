// The level controller in a drawing challenge: the end of an attempt with lives and reborn points,
// the revive dialog when no try is left, the next level or the challenge list after a win, and
// at a chapter's end the float reward that leads to the spin wheel.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "challenge/challenge_clear_dialog_context.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/fade_up_away.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/analytics_text.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hud/heart_progress.h"
#include "level/objects/portal.h"
#include "level/quillarc_painter.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "rewards/spin_reward_dialog_context.h"

namespace bm {
namespace {

// Carries a challenge attempt from its HUD set-up to the scene that follows it. ChallengeGameOver
// freezes play and splits: a loss fixes the reborn index, charges a try and a second later lets
// ChallengeFailed choose between dialog and reload, while a win advances ChallengeInfos at once
// and delays only the scene change. The float reward container made during set-up is what later
// tells a chapter's end to open the wheel. Several methods use ChallengeInfos::Instance() and its
// current challenge unchecked, so InChallengeLevel has to hold before they run.
constexpr float kFailedDelay = 1;
constexpr float kNextLevelDelay = 1;
// Must stay below kChapterEndDelay, or the scene change would come before the wheel opens.
constexpr float kSpinWheelDelay = 0.5f;
constexpr float kChapterEndDelay = 2;
// The spin-again placement of the chapter-end wheel.
constexpr int kChallengeContinueViewId = 19;

// The star trembles in place for 0.3 s, fading out: about 80 jolts a second, each up to
// (0.5, 0.3) away in a random direction.
std::shared_ptr<Tween> ShakeStar(Transform& t) {
    constexpr float kSeconds = 0.3f;
    constexpr float kStrengthX = 0.5f;
    constexpr float kStrengthY = 0.3f;
    // 80 * 0.3 gives 24 steps over the whole shake.
    constexpr int kJolts = static_cast<int>(80 * kSeconds);
    Vec3 home = t.localPosition();
    // Shared pointers, because the tween's closures go on using these values after this function
    // has returned.
    auto progress = std::make_shared<float>(0);
    // Starting at -1 makes step 0 count as new, so the first update already jolts the star.
    auto lastStep = std::make_shared<int>(-1);
    auto shake = Tweens::To<float>(
        [progress] { return *progress; },
        [&t, home, progress, lastStep](const float& p) {
            *progress = p;
            // Scales the reach down as the shake goes on: at p = 0.5 a jolt is at most 0.25
            // sideways and 0.15 up or down.
            float left = 1 - p;
            if (left <= 0) {
                t.SetLocalPosition(home);
                return;
            }
            // A new jolt only when the step changes, so frame rate does not set the shake.
            int step = static_cast<int>(p * kJolts);
            if (step == *lastStep) return;
            *lastStep = step;
            float angle = Random::Range(0.0f, 6.2831853f);
            // Offsets are taken from home and not from the last jolt, so the star cannot drift
            // away.
            t.SetLocalPosition({home.x + std::cos(angle) * kStrengthX * left,
                                home.y + std::sin(angle) * kStrengthY * left, home.z});
        },
        1.0f, kSeconds);
    // The easing bunches the steps toward the end: halfway through the time p is only about 0.03,
    // still step 0.
    shake->SetEase(Ease::InExpo);
    return shake;
}

}  // namespace

// The flag alone is not enough: the code that follows a true answer reads the instance and
// currentChallenge without testing them.
bool GameController::InChallengeLevel() {
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    return SceneNavigator::mIsChallenge && challenges && challenges->currentChallenge;
}

void GameController::SetUpChallengeUIElement() {
    auto hide = [](GameObject* o) {
        if (o) o->SetActive(false);
    };
    if (Button* b = shopButton.Get()) hide(b->gameObject());
    if (Button* b = recordOff.Get()) hide(b->gameObject());
    if (Button* b = recordOn.Get()) hide(b->gameObject());
    hide(levelProgress.Get());
    GameObject* ui = levelUI.Get();
    GameObject* bar = ui ? ui->FindChild("NavBar") : nullptr;
    // Answers null when the bar or the child is absent, and hide and show accept null, so a HUD
    // lacking some of these parts still gets the rest set up.
    auto inBar = [bar](const char* path) { return bar ? bar->FindChild(path) : nullptr; };
    hide(inBar("HintButton"));
    hide(inBar("StarProgress"));
    auto show = [](GameObject* o, bool shown) {
        if (o) o->SetActive(shown);
    };
    show(inBar("RestartButton"), true);
    show(inBar("CoinText"), IsUnlimitedMapMode(gameMode));
    show(inBar("PauseButton"), true);
    show(inBar("BackButton"), false);

    ChallengeInfos& challenges = *ChallengeInfos::Instance();
    if (GameObject* title = inBar("ChallengeTitle")) {
        // Reads as the name, then chapter and chapter count, such as "Name 2/5".
        if (auto* text = title->GetComponent<Text>())
            text->text = challenges.GetCurrentChallengeName() + " " +
                         std::to_string(challenges.GetCurrentChapter()) + "/" +
                         std::to_string(challenges.currentChallenge->GetChapterCount());
        title->SetActive(true);
    }
    GameObject* portal = GameObject::Find("Level/Portal");
    // The intro and the progress dots both depend on a Portal component; without one the dots keep
    // the state the HUD gave them.
    if (portal && portal->GetComponent<Portal>()) {
        PlayPortalIntro(portal);
        SetupChallengeProgress(bar ? &bar->transform() : nullptr);
    }
    if (challenges.IsCurrentLevelChapterLast()) SetupChallengeFloatReward();
}

void GameController::SetupChallengeProgress(Transform* navBar) {
    GameObject* progress = navBar ? navBar->gameObject()->FindChild("ChallengeProgress") : nullptr;
    if (!progress) return;
    const ChallengeInfos* challenges = ChallengeInfos::Instance();
    const ChallengeConfig* current = challenges ? challenges->currentChallenge : nullptr;
    progress->SetActive(current && current->id == 1);
    int place = 1;
    if (current) {
        int perChapter = current->LevelsPerChapter();
        // Orders count from 1, so a chapter's last level leaves remainder 0 and is mapped back to
        // the full count: with 5 levels per chapter, order 7 is place 2 and order 10 is place 5.
        // LevelsPerChapter() must not be 0 here.
        place = challenges->currentLevelOrder % perChapter;
        if (place == 0) place = perChapter;
    }
    for (int i = 0; i < 5; ++i) {
        GameObject* dot = progress->FindChild("Level" + std::to_string(i + 1));
        UiImage* image = dot ? dot->GetComponent<UiImage>() : nullptr;
        if (!image) continue;
        // The first four dots fill up to the current place, so place 3 lights three of them; the
        // fifth is the star and lights at place 5 alone.
        if (i < 4)
            image->sprite = i < place ? "Images/ic_challenge_progress_circle_on"
                                      : "Images/ic_challenge_progress_circle_off";
        else
            image->sprite = place == 5 ? "Images/ic_star" : "Images/ic_challenge_progress_star_off";
    }
}

void GameController::StarEscapeAnim(GameObject* star, GameObject* portal) {
    if (!star) return;
    auto shake = ShakeStar(star->transform());
    // The shake holds a plain reference to the star's transform, so it must end together with the
    // star; the link ties the two.
    shake->SetLink(star);
    // A chapter's last level keeps its star as the goal.
    if (ChallengeInfos::Instance()->IsCurrentLevelChapterLast() || !portal) return;
    // Read once, before the shake ends: the flight goes to where the portal stands now, even if it
    // moves afterwards.
    Vec3 to = portal->transform().position();
    Weak<GameObject> kept(star);
    shake->OnComplete([kept, to] {
        GameObject* s = kept.Get();
        if (!s) return;
        auto shrink = Tweens::Scale(s->transform(), 0, 0.67f);
        shrink->SetEase(Ease::InExpo).SetLink(s);
        auto move = Tweens::LocalMove(s->transform(), to, 0.67f);
        move->SetEase(Ease::InExpo).SetLink(s);
        // The shrink and the move both last 0.67 s, so the star has already dwindled to nothing
        // when it is destroyed here.
        move->OnComplete([kept] {
            if (GameObject* gone = kept.Get()) {
                gone->SetActive(false);
                World::Get().Destroy(gone);
            }
        });
    });
}

void GameController::SlideInChallenge() {
    GameObject* overlay = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* image = overlay ? overlay->FindChild("RawImage") : nullptr;
    // Checked before anything is shifted: without the screenshot to slide away, the level simply
    // stays in place.
    if (!image) return;
    int h = Screen::height();
    constexpr float kSeconds = 2 * TransitionHelper::PageTransitionDuration;
    auto slide = [](Transform& t, float by) {
        Vec3 at = t.localPosition();
        t.SetLocalPosition({at.x, at.y + by, at.z});
        Tweens::LocalMoveY(t, at.y, kSeconds);
    };
    // World objects rise by whole units, 1920 / 100 = 19, whereas the ink label below rises by the
    // full 1920 pixels.
    for (const char* name : {"Level", "Background(Clone)"})
        if (GameObject* o = GameObject::Find(name))
            slide(o->transform(), static_cast<float>(h / 100));
    if (Text* ink = inkText.Get()) slide(ink->transform(), static_cast<float>(h));
    Transform& it = image->transform();
    Weak<GameObject> gone(overlay);
    // Hung on the kill and not on completion, so the overlay also goes when the slide is cut
    // short. The weak handle covers an overlay destroyed by someone else meanwhile.
    Tweens::LocalMoveY(it, it.localPosition().y - static_cast<float>(h), kSeconds)->OnKill([gone] {
        if (gone) World::Get().Destroy(gone.Get());
    });
}

void GameController::OnCatchChallengeCoin(const AppEvent<GameObject*>& evt) {
    // An event without a coin shows nothing. The label is only text; no coins are added here.
    if (!evt.data()) return;
    GameObject* ui = levelUI.Get();
    FadeUpAway::ShowText(ui ? &ui->transform() : nullptr, "+5");
}

void GameController::SetupChallengeFloatReward() {
    mCurGiftType = GiftManager::Instance().GetChallengeGiftType();
    // Only the two gifts that lead to the wheel are kept; any other answer is reset to None and no
    // container is made.
    if (mCurGiftType != GiftType::SpinReward && mCurGiftType != GiftType::SpinReward_Box) {
        mCurGiftType = GiftType::None;
        return;
    }
    // The reward promises the wheel; without the wheel's dialog it is not shown at all.
    if (!DialogUtil::IsAvailable("SpinRewardDialog")) {
        Log::Warning("no SpinRewardDialog: the chapter ends without its float reward");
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
    // ChallengeGameOver looks at this handle, not at mCurGiftType, to decide whether the wheel
    // opens.
    challengeFloatRewardContainer = container;
    if (GameObject* star = targetStar.Get())
        container->transform().SetPosition(star->transform().position());
    GameObject* image = container->FindChild("Image");
    SpriteRenderer* sprite = image ? image->GetComponent<SpriteRenderer>() : nullptr;
    challengeFloatRewardImage = sprite;
    // Only the animation is skipped here: the container is already stored, so a win still leads to
    // the wheel.
    if (!sprite) return;
    sprite->sprite = mCurGiftType == GiftType::SpinReward ? "Images/ic_float_reward_spin"
                                                          : "Images/ic_float_reward_chest";
    Transform& t = image->transform();
    // After 0.5 s the image fades in while it grows, rests for a second, then swings five times
    // for 0.2 s each. The angles shrink and end at 0, which leaves it upright.
    auto sequence = Sequence::Create();
    sequence->AppendInterval(0.5f);
    auto grow = Tweens::Scale(t, 1, 0.5f);
    grow->SetEase(Ease::OutBack);
    sequence->Append(Tweens::Fade(*sprite, 1, 0.15f));
    sequence->Join(grow);
    sequence->AppendInterval(1);
    for (float angle : {30.0f, -24.0f, 18.0f, -12.0f, 0.0f})
        sequence->Append(Tweens::LocalRotate(t, angle, 0.2f));
    // Unscaled time keeps the image moving while game time is held; the link ends the sequence
    // with the image.
    sequence->SetUnscaledTime().SetLink(image);
    floatRewardSequence = sequence;
}

void GameController::ChallengeGameOver(bool win) {
    _isFreeze = true;
    isWin = win;
    Reg::Get().isWin = win;
    // The stroke in progress is ended before the painter's object is switched off, while the
    // painter is still active.
    if (QuillarcPainter* p = Painter()) p->EndPainting();
    if (GameObject* p = painter.Get()) p->SetActive(false);
    ChallengeInfos& challenges = *ChallengeInfos::Instance();

    if (!win) {
        UserBehaviour::Instance().RecoredChallengeFailInCurrentChapter(
            challengeId, challenges.GetCurrentChapter());
        // Taken now, while the ball is still where the attempt failed; by the time of the delayed
        // reload it may have moved on.
        GetNearestRebornPoint();
        // Charged before the hearts update and before ChallengeFailed reads the count a second
        // later: from 3 tries the level reloads with 2, from 1 the dialog opens.
        GameRecord::ChangeRemainingCount(challengeId, -1);
        UpdateHearts();
        Timer::Schedule(
            kFailedDelay, [this] { ChallengeFailed(); }, this);
        return;
    }

    // -1 stands for no reborn point: a level that was won is not resumed halfway.
    lastChallengeRebornIndex = -1;
    std::string name = GameRecord::GetLevelName(currentLevel);
    int retries = UserBehaviour::Instance().GetRetryCount(currentLevel);
    float coins = GameRecord::CoinsVolume();
    // The values are told apart by position alone, so the zeros must stay: ink 120 and 2 retries
    // give "120@0@2@0@0@", then the coins and "@0@0".
    PlatformUtils::ReportRealTimeEvent("level_finish", name,
                                       std::to_string(inkUsed) + "@0@" + std::to_string(retries) +
                                           "@0@0@" + FloatText(coins) + "@0@0");
    // The ordered type writes the keys in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json params;
    params["ink_used"] = inkUsed;
    params["level_name"] = name;
    params["retry_times"] = retries;
    params["coin_volume"] = coins;
    FirebaseAnalyticsUtil::SendEvent("lf", params.dump());

    // Must be asked before Win(), which can change currentLevelOrder and with it the answer.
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
    // The pass is stored at once, so a player who quits at the wheel keeps the chapter; only
    // the way on waits, and the wheel holds game time while it is open.
    challenges.Win();
    // Read after Win(): an order back at 1 is taken to mean the challenge has gone round, so the
    // player returns to the list; any other order leads into the next chapter. The result is
    // captured by value, so later changes to the order do not matter.
    bool wrapped = challenges.currentLevelOrder == 1;
    Timer::Schedule(
        kChapterEndDelay,
        [wrapped] {
            if (wrapped) {
                SceneNavigator::GotoChanllengeList(false, true);
            } else {
                Reg::Get().isShowNewChallenge = true;
                SceneNavigator::GotoChallenge(true);
            }
        },
        this);
    // Confetti starts at once at the star's place, with or without a float reward, and plays
    // during the wait.
    if (GameObject* star = targetStar.Get())
        if (GameObject* confetti = Templates::Instantiate("Effects/Confetti/Confetti")) {
            confetti->transform().SetPosition(star->transform().position());
            if (auto* particles = confetti->GetComponent<ParticleSystem>()) particles->Play();
        }
}

void GameController::ChallengeFailed() {
    // ChallengeGameOver has already taken the try, so 0 here means that the attempt just lost was
    // the last one.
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
    // Without points the index keeps its old value; with points it is reset first, so each early
    // exit below leaves -1.
    if (points.empty()) return;
    lastChallengeRebornIndex = -1;
    Ball* ball = Ball::Instance();
    if (!ball) return;
    Vec3 b = ball->transform().position();
    // Null past the end and also for a destroyed point, so the loops below stop at the first gap
    // in the list.
    auto at = [&points](size_t i) -> GameObject* {
        return i < points.size() ? points[i].Get() : nullptr;
    };
    switch (gameMode) {
        case GameMode::Continuous: {
            GameObject* first = at(0);
            // A ball still above the first point has not reached any, so the index stays -1.
            if (!first || b.y > first->transform().position().y) return;
            lastChallengeRebornIndex = 0;
            float best = CalcDistance(b, first->transform().position());
            // The walk ends at the first point farther than the one before it.
            for (size_t i = 1; GameObject* p = at(i); ++i) {
                float distance = CalcDistance(b, p->transform().position());
                // Distances 5, 3, 4, 1 stop at the 4 and give index 1, although index 3 is nearer,
                // so the points must be listed in the order of the path. Equal distances go on to
                // the later point.
                if (distance > best) break;
                best = distance;
                lastChallengeRebornIndex = static_cast<int>(i);
            }
            break;
        }
        case GameMode::ContinuousVertical:
            for (size_t i = 0; GameObject* p = at(i); ++i) {
                // Expects the points from top to bottom and keeps the last one the ball has come
                // down to: at y = 4 with points at 10, 6 and 2 the index is 1.
                if (b.y > p->transform().position().y) break;
                lastChallengeRebornIndex = static_cast<int>(i);
            }
            break;
        case GameMode::ContinuousHorizontal:
            for (size_t i = 0; GameObject* p = at(i); ++i) {
                // Expects the points from left to right: at x = 7 with points at 0, 5 and 9 the
                // index is 1.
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
    // Same order as after a loss: the point first, then the charge, then the choice by the lowered
    // count. Here it happens without delay, and neither the failure record nor the hearts row is
    // touched.
    GetNearestRebornPoint();
    GameRecord::ChangeRemainingCount(challengeId, -1);
    if (GameRecord::GetRemainingCount(challengeId) <= 0)
        ShowContinueDialog();
    else
        RestartLevel();
}

void GameController::UpdateHearts() {
    GameObject* hearts = heartProgress.Get();
    // A hidden row is left alone and keeps its old count, so it needs another call once it is
    // shown.
    if (!hearts || !hearts->activeInHierarchy()) return;
    if (auto* row = hearts->GetComponent<HeartProgress>())
        row->UpdateCount(GameRecord::GetRemainingCount(challengeId));
}

}  // namespace bm
