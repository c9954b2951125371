// The stage's answers to upgrades, taps, cheers and boosts: effects, crowd, shake and songs.

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_helper.h"
#include "platform/platform_utils.h"
#include "stage/stage_controller.h"
#include "stage/stage_lights_frame_controller.h"
#include "stage/stage_upgrade_anim.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

// Level-ups.

void StageController::OnStickmanLevelUp(const AppEvent<>&) {
    if (!Store()) return;
    int level = Store()->GetItemUpgradeLevel(StickUpgradeType::Stickman);
    if (level <= 0) return;
    SetStickman(level);
    if (positionStickman) ItemUpgradeEffect(&positionStickman->transform());
    Cheer();
}

void StageController::OnHiFiLevelUp(const AppEvent<>&) {
    if (!Store()) return;
    int v = Store()->GetItemUpgradeLevel(StickUpgradeType::Stereo);
    if (v <= 0) return;
    // The new speakers are placed from the removal callbacks, which may run later, so the
    // callbacks hold weak anchors and ask again whether each one still exists.
    Weak<GameObject> anchor1 = positionHiFi1, anchor2 = positionHiFi2;
    RemoveHiFi(anchor1.Get(), currentHifi1.Get(),
               [this, anchor1, v] { SetHiFi(anchor1.Get(), v, 1, true); });
    RemoveHiFi(anchor2.Get(), currentHifi2.Get(),
               [this, anchor2, v] { SetHiFi(anchor2.Get(), v, 2, true); });
    if (anchor1) ItemUpgradeEffect(&anchor1->transform());
    if (anchor2) ItemUpgradeEffect(&anchor2->transform());
    Cheer();
}

void StageController::OnLightsLevelUp(const AppEvent<>&) {
    if (!Store() || !lightsFrame) return;
    int light = Store()->GetItemUpgradeLevel(StickUpgradeType::Light);
    if (light <= 0) return;
    // A frame carries one of two controller types, and the first is tried before the second. With
    // neither, both holders stay null, no effect is spawned and the cheer still follows.
    std::pair<GameObject*, GameObject*> holders{nullptr, nullptr};
    if (auto* frame = lightsFrame->GetComponent<StageLightsFrameController2>())
        holders = frame->SetLights(this, light);
    else if (auto* old = lightsFrame->GetComponent<StageLightsFrameController>())
        holders = old->SetLights(this, light);
    if (holders.first) ItemUpgradeEffect(&holders.first->transform());
    if (holders.second) ItemUpgradeEffect(&holders.second->transform());
    Cheer();
}

void StageController::OnDancerLevelUp(const AppEvent<>&) {
    if (!Store() || Store()->GetItemUpgradeLevel(StickUpgradeType::Dancer) <= 0) return;
    SetDancerLevel(true);
    Cheer();
}

void StageController::OnStageLevelUp(const AppEvent<>&) {
    // The rebuild comes first so that the crowd, songs and effects answer on the new stage. It is
    // handed to the upgrade animation to run, or runs at once when there is none.
    auto rebuild = [this] {
        UpgradeStage();
        CrowdCheerUp();
        Cheer();
        ShowTouchReachedEffects();
    };
    if (stageUpgradeAnim)
        stageUpgradeAnim->Play(rebuild);
    else
        rebuild();
}

void StageController::OnTouchCountReach(const AppEvent<>&) {
    Cheer();
    ShowTouchReachedEffects();
}

void StageController::OnTouchCheersUp(const AppEvent<>&) {
    CrowdCheerUp();
}

void StageController::OnStickmanChanged(int level) {
    SetStickman(level);
}

// Reactions.

void StageController::Cheer() {
    SoundHelper::Clapping();
    SongGoHigh();
    ShowCompliment();
}

void StageController::SongGoHigh() {
    // Each cheer restarts the countdown: cheers at 0 and 10 s keep the song high until 30 s.
    if (songRoutine_) StopRoutine(songRoutine_);
    songRoutine_ = Invoke(kHighSongSeconds, [this] {
        // The handle is cleared first, so a later cheer does not try to stop a routine that has
        // already run.
        songRoutine_ = 0;
        SongGoNormal();
    });
    // This test sits after the restart above, so a repeated cheer lengthens the high part without
    // starting it again.
    if (isSongHigh) return;
    isSongHigh = true;
    SoundHelper::StageSongGoHigh();
}

void StageController::SongGoNormal() {
    isSongHigh = false;
    SoundHelper::StageSongGoNormal();
}

void StageController::ShowCompliment() {
    if (!complimentPrefab.empty()) {
        GameObject* made = Templates::Instantiate(complimentPrefab, &transform());
        if (made) {
            if (auto* sprite = made->GetComponentInChildren<SpriteRenderer>();
                sprite && !complimentSprites.empty())
                sprite->sprite = complimentSprites[static_cast<size_t>(
                    Random::Range(0, static_cast<int>(complimentSprites.size())))];
            World::Get().Destroy(made, 2.0f);
        }
    }
    if (Random::Range(0, 2) == 0)
        SoundHelper::GirlWow();
    else
        SoundHelper::BoyWow();
}

void StageController::PlayConfetti(bool isMax) {
    // Calls within three scaled seconds of an accepted one are dropped whole, even when they ask
    // for the full set of cannons.
    if (isPlayingConfetti) return;
    isPlayingConfetti = true;
    Invoke(3.0f, [this] { isPlayingConfetti = false; });
    int r = Random::Range(0, 3);
    auto fire = [this](Weak<ParticleSystem> cannon, float delay) {
        // The cannon is held weakly because the shot may be delayed; if it is gone by then, only
        // the sound plays.
        auto play = [cannon] {
            if (cannon) cannon->Play();
            SoundHelper::Firework();
        };
        if (delay <= 0)
            play();
        else
            Invoke(delay, play);
    };
    // The cannons share one random step: with r = 2 they fire at 0, 0.2, 0.4 and 0.6 s, and with r
    // = 0 all together.
    fire(leftConfetti, 0);
    fire(rightConfetti, static_cast<float>(r) * 0.1f);
    if (isMax) {
        fire(leftConfetti2, 2.0f * static_cast<float>(r) * 0.1f);
        fire(rightConfetti2, 3.0f * static_cast<float>(r) * 0.1f);
    }
}

void StageController::TakeCrowdRest(GameObject* crowd, float& speed, float& y) {
    // Zero means the rest value has not been taken yet. It must be read before the first cheer
    // changes the crowd, or the raised speed would be kept as the rest and scaled again.
    if (speed == 0)
        if (auto* animator = crowd->GetComponentInChildren<Animator>()) speed = animator->speed;
    if (y == 0) y = crowd->transform().localPosition().y;
}

void StageController::MoveCrowd(GameObject* crowd, float speed, float y) {
    if (auto* animator = crowd->GetComponentInChildren<Animator>()) animator->speed = speed;
    Tweens::LocalMoveY(crowd->transform(), y, 0.8f);
}

void StageController::CrowdsCheers(bool isCheers) {
    // The references let TakeCrowdRest store the rest values in the controller's own fields, where
    // the next call finds them.
    struct Crowd {
        GameObject* object;
        float& speed;
        float& y;
    };
    Crowd crowds[] = {{crowd1.Get(), crwod1InitSpeed, crwod1InitTransformY},
                      {crowd2.Get(), crwod2InitSpeed, crwod2InitTransformY}};
    for (Crowd& c : crowds) {
        if (!c.object) continue;
        TakeCrowdRest(c.object, c.speed, c.y);
        // Both targets come from the rest values, so repeated cheers do not add up. A rest speed
        // of 0.8 becomes 1.48, and a rest height of -5 becomes -4.4, which is upward because the
        // height is negative.
        if (isCheers)
            MoveCrowd(c.object, c.speed * CROWDS_SPEED_SCALE, c.y * (1 - CROWDS_MOVE_UP));
        else
            MoveCrowd(c.object, c.speed, c.y);
    }
}

void StageController::CrowdCheerUp() {
    cheersUpLastTime = Time::realtimeSinceStartup();
    PlayConfetti(true);
    CrowdsCheers(true);
    // Every cheer leaves its own check, and only the last one calms the crowd. With cheers at 0
    // and 2 s, the check at 3.5 s sees 1.5 s and does nothing; the one at 5.5 s sees 3.5 s and
    // passes. The limit is a little under the delay to allow for timer error.
    InvokeRealtime(3.5f, [this] {
        if (Time::realtimeSinceStartup() - cheersUpLastTime >= 3.15) CrowdsCheers(false);
    });
    StartShaking();
    InvokeRealtime(0.5f, [this] {
        // Clearing the flag does not cut a shake short: the one in progress returns to its start
        // and then finds no reason to repeat.
        if (Time::realtimeSinceStartup() - cheersUpLastTime >= 0.45) shouldShake = false;
    });
    ShowMusicNotes();
}

void StageController::StartShaking() {
    shouldShake = true;
    // A second chain must not start while one runs, since it would take a displaced position as
    // its resting place and the stage would drift.
    if (!isShaking) ShakeOnce();
}

void StageController::ShakeOnce() {
    isShaking = true;
    Vec3 offset{Random::Range(-10.0f, 10.0f) / 100.0f, Random::Range(-10.0f, 10.0f) / 100.0f, 0};
    Transform& t = transform();
    auto shake = Sequence::Create();
    // Both targets are worked out here, before the stage moves, so the second tween leads back to
    // the starting position. The offset is at most 0.1 on either axis.
    shake->Append(Tweens::LocalMove(t, t.localPosition() + offset, 0.05f))
        .Append(Tweens::LocalMove(t, t.localPosition(), 0.05f))
        .AppendCallback([this] {
            isShaking = false;
            if (shouldShake) ShakeOnce();
        });
    // The closing callback uses this controller, so the sequence is linked to its object.
    shake->SetLink(gameObject());
}

void StageController::ShowMusicNotes() {
    if (!Store()) return;
    int dancers = Store()->GetItemUpgradeLevel(StickUpgradeType::Dancer);
    if (dancers <= 0) return;
    auto show = [](Weak<ParticleSystem> notes) {
        if (!notes) return;
        // ShowTouchReachedEffects switches these objects off, so they must be active again before
        // playing.
        notes->gameObject()->SetActive(true);
        notes->Play();
    };
    show(musicNotes1);
    if (dancers > 1) show(musicNotes2);
    showMusicNotesLastTime = Time::realtimeSinceStartup();
    InvokeRealtime(4.0f, [this] {
        // Only the latest show may hide the notes; an earlier timer finds less than 3.6 s gone and
        // leaves them playing.
        if (Time::realtimeSinceStartup() - showMusicNotesLastTime >= 3.6) HideMusicNotes();
    });
}

void StageController::HideMusicNotes() {
    if (musicNotes1) musicNotes1->Stop();
    if (musicNotes2) musicNotes2->Stop();
}

void StageController::ShowTouchReachedEffects() {
    touchCountReachLastTime = Time::realtimeSinceStartup();
    if (confetti) {
        confetti->Play();
        Weak<ParticleSystem> c = confetti;
        Invoke(3.0f, [c] {
            if (c) c->Stop();
        });
    }
    if (fireLeft) fireLeft->SetActive(true);
    if (fireRight) fireRight->SetActive(true);
    InvokeRealtime(2.3f, [this] {
        // A newer trigger keeps the fire burning: after triggers at 0 and 1 s, the first check
        // sees 1.3 s and returns, and the second puts the fire out at 3.3 s.
        if (Time::realtimeSinceStartup() - touchCountReachLastTime < 2.2) return;
        if (fireLeft) fireLeft->SetActive(false);
        if (fireRight) fireRight->SetActive(false);
    });
    // The dancers' notes make way for the fire.
    if (musicNotes1) musicNotes1->gameObject()->SetActive(false);
    if (musicNotes2) musicNotes2->gameObject()->SetActive(false);
    PlatformUtils::performHapticFeedback();
}

void StageController::ItemUpgradeEffect(Transform* parent) {
    if (!parent || upgradeItemEffectPrefab.empty()) return;
    GameObject* effect = Templates::Instantiate(upgradeItemEffectPrefab, parent);
    if (!effect) return;
    if (auto* ps = effect->GetComponentInChildren<ParticleSystem>()) ps->Play();
    World::Get().Destroy(effect, 2.0f);
}

}  // namespace bm
