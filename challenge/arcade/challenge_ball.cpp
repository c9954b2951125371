/*
 * Turns the ball's contacts into a counted hit or the end of the run. Trigger and collision
 * callbacks sort the other object by tag: "Finish" goes to CountHit and "Danger" to Fail. Both
 * callbacks stop once Fail has set isFinish. Results leave as events on the registry's dispatcher,
 * so the ball needs no pointer to the controller that scores them.
 */
#include "challenge/arcade/challenge_ball.h"

#include "challenge/arcade/challenge_item.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "level/fail_burst.h"

namespace bm {

void ChallengeBall::Fields(FieldReader& f) {
    f("winParticlePrefab", winParticlePrefab);
}

void ChallengeBall::Awake() {
    MonoSingleton<ChallengeBall>::Awake();
    MyRigidBody = gameObject()->GetComponent<Rigidbody2D>();
    MyCollider = gameObject()->GetComponent<CircleCollider2D>();
    SetupFailParticle();
}

void ChallengeBall::OnTriggerEnter2D(Collider2D* other) {
    if (isFinish || !other) return;
    if (other->CompareTag("Finish"))
        CountHit(other->gameObject());
    else if (other->CompareTag("Danger"))
        Fail();
}

void ChallengeBall::OnCollisionEnter2D(const Collision2D& collision) {
    if (isFinish) return;
    // The zone's own object: a target's zones share the target's body.
    GameObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!other) return;
    if (other->CompareTag("Danger"))
        Fail();
    else if (other->CompareTag("Finish"))
        CountHit(other);
}

void ChallengeBall::CountHit(GameObject* zone) {
    auto* obstacle = zone->GetComponent<Obstacle>();
    GameObject* target = obstacle ? obstacle->target.Get() : nullptr;
    auto* item = target ? target->GetComponent<ChallengeItem>() : nullptr;
    // A target can have several zones that share one item, so the flag sits on the item: after the
    // first zone counts, touching another zone of that target adds nothing. Zones without an
    // Obstacle, target or item are ignored.
    if (!item || item->AleadyHit) return;
    item->AleadyHit = true;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.DispatchEvent(EventName::EVENT_SHOW_STAR_WIN);
    bus.DispatchEventWith(EventName::EVENT_TOUCH_OBSTACLE, item, obstacle->part);
}

void ChallengeBall::Fail() {
    isFinish = true;
    SoundHelper::GameOver();
    // The burst is a separate effect at the ball's last position, so it does not depend on the
    // ball staying active.
    gameObject()->SetActive(false);
    PlayFailBurst(winParticlePrefab, transform().position());
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_GAME_OVER, false);
}

void ChallengeBall::SetupFailParticle() {
    // An empty answer keeps the prefab the ball already has.
    std::string particle = BallManager::Instance().getFailParticle();
    if (!particle.empty()) winParticlePrefab = std::move(particle);
}

}  // namespace bm
