#include "level/ball.h"

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/time_util.h"
#include "level/fail_burst.h"

namespace bm {

void Ball::Fields(FieldReader& f) {
    f("winParticlePrefab", winParticlePrefab);
}

void Ball::Awake() {
    MonoSingleton<Ball>::Awake();
    MyRigidBody = gameObject()->GetComponent<Rigidbody2D>();
    MyCollider = gameObject()->GetComponent<CircleCollider2D>();
    SetupFailParticle();
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_ENTERY_PORTAL, this,
                                                &Ball::OnEnterPortal);
}

void Ball::OnDestroy() {
    if (Reg::exists())
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_ENTERY_PORTAL, this,
                                                       &Ball::OnEnterPortal);
}

long long Ball::SecondsProtected() const {
    return static_cast<long long>(TimeUtil::GetCurentUnixTimeStamp()) - protectStartTime;
}

void Ball::OnTriggerEnter2D(Collider2D* other) {
    if (isFinish || !other) return;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    const std::string& name = other->gameObject()->name();
    if (other->CompareTag("Finish")) {
        OnWin(false);
    } else if (other->CompareTag("FinishStickman")) {
        OnWin(true);
    } else if (other->CompareTag("HiddenDanger")) {
        OnFail();
    } else if (other->CompareTag("Danger")) {
        if (SecondsProtected() >= 6) OnFail();
    } else if (other->CompareTag("Coin")) {
        OnCatchCoin(other->gameObject());
    } else if (other->CompareTag("GhostGround")) {
        bus.DispatchEventWith(EventName::EVENT_ACTIVE_GHOST, std::string(name));
        Destroy(other);
    } else if (other->CompareTag("GravityTrigger")) {
        bus.DispatchEventWith(EventName::EVENT_ACTIVE_GRAVITY, std::string(name));
        Destroy(other);
    } else if (other->CompareTag("EraserGuideTrigger")) {
        if (!CPlayerPrefs::EverShowEraserGuide())
            bus.DispatchEvent(EventName::EVENT_SHOW_ERASER_GUIDE);
        Destroy(other);
    }
}

void Ball::OnDangerCollision() {
    if (SecondsProtected() > PROTECT_KEEP_TIME) OnFail();
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
    if (isFinish) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag("Danger"))
        OnDangerCollision();
    else if (other->CompareTag("Finish"))
        OnWin(false);
    else if (other->CompareTag("FinishStickman"))
        OnWin(true);
}

void Ball::OnCollisionStay2D(const Collision2D& collision) {
    if (isFinish) return;
    if (GameObject* other = collision.gameObject(); other && other->CompareTag("Danger"))
        OnDangerCollision();
}

void Ball::OnWin(bool isStickman) {
    isFinish = true;
    if (isStickman)
        SoundHelper::HitGuy();
    else
        SoundHelper::Hit();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_STAR_WIN);
    GameOver(true);
}

void Ball::OnFail() {
    isFinish = true;
    SoundHelper::GameOver();
    gameObject()->SetActive(false);
    PlayFailBurst(winParticlePrefab, transform().position());
    GameOver(false);
}

void Ball::OnCatchCoin(GameObject* coin) {
    SoundHelper::SingleCoin();
    GameRecord::AddCoins(GameRecord::COINS_IN_GAME);
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_CATCH_COIN, coin);
}

void Ball::GameOver(bool isWin) {
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_GAME_OVER, isWin);
}

void Ball::OnEnterPortal(const AppEvent<>&) {
    isFinish = true;
}

void Ball::SetupFailParticle() {
    std::string particle = BallManager::Instance().getFailParticle();
    if (!particle.empty()) winParticlePrefab = std::move(particle);
}

void Ball::StartProtect() {
    protectStartTime = TimeUtil::GetCurentUnixTimeStamp();
}

}  // namespace bm
