/*
 * Plays a coin flight on its own overlay and credits the amount at the end. Open only stores the
 * amount; Start prepares the canvas and launches the flight, whose kill callback leads to
 * EndOfFlight. The pending_ flag, raised in PlayAnim and lowered in Credit, lets either the
 * flight's end or OnDestroy pay the coins, whichever comes first.
 */
#include "framework/effects/add_coin_animation.h"

#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/coin_flight_targets.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"

namespace bm {

void AddCoinAnimation::Fields(FieldReader& f) {
    f("centerTarget", centerTarget)("rightTarget", rightTarget)("coinAnimObj", coinAnimObj);
    f("coinAnimPrefab", coinAnimPrefab)("coinAnimContainer", coinAnimContainer);
    f("AddCoins", AddCoins)("isPositionCenter", isPositionCenter);
}

AddCoinAnimation* AddCoinAnimation::Open(int coins) {
    GameObject* overlay = Templates::Instantiate(kTemplate);
    auto* anim = overlay ? overlay->GetComponent<AddCoinAnimation>() : nullptr;
    if (!anim) {
        Log::Error(std::string("coin flight: no overlay ") + kTemplate);
        if (overlay) World::Get().Destroy(overlay);
        // With no overlay there will be no flight to pay the amount later, so it is paid here.
        GameRecord::AddCoins(coins);
        return nullptr;
    }
    anim->AddCoins = coins;
    return anim;
}

void AddCoinAnimation::Start() {
    if (World::Get().IsDestroyPending(gameObject())) return;  // going before it ever played
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->SetWorldCamera(Camera::main());
        canvas->sortingLayerName = "UI";
    }
    PlayAnim();
}

void AddCoinAnimation::PlayAnim() {
    SoundHelper::Collect();
    Vec3 target = rightTarget ? rightTarget->transform().position() : AddCoinsAnimation::Target();
    // A live counter wins over the rightTarget marker, which serves only when no counter is
    // registered.
    if (auto last = CoinFlightTargets::Last()) target = *last;
    Vec3 from = coinAnimObj ? coinAnimObj->transform().position() : transform().position();
    Transform* container = coinAnimContainer ? &coinAnimContainer->transform() : &transform();
    // From here on, destroying the overlay credits the amount too, even if the flight has barely
    // begun.
    pending_ = true;
    auto flight = BuildCoinFlight(
        [this, container]() -> GameObject* {
            return coinAnimPrefab.empty() ? nullptr
                                          : Templates::Instantiate(coinAnimPrefab, container);
        },
        from, target, UserStrategy::CalculateAnimCoins(AddCoins));
    // The kill callback may come after this component is gone; the weak handle then makes it do
    // nothing.
    Weak<AddCoinAnimation> self(this);
    flight->OnKill([self] {
        if (self) self->EndOfFlight();
    });
    addCoinsAnimList.push_back(flight);
}

void AddCoinAnimation::Credit() {
    if (!pending_) return;
    pending_ = false;
    GameRecord::AddCoins(AddCoins);
}

void AddCoinAnimation::EndOfFlight() {
    // OnDestroy credits before it kills the flights, so a kill callback it sets off stops here and
    // neither destroys the overlay again nor raises the event.
    if (!pending_) return;
    Credit();
    World::Get().Destroy(gameObject());
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_ADD_COINS_ANIM_END);
}

void AddCoinAnimation::OnDestroy() {
    // Destroyed before its start: nothing played, nothing credited.
    Credit();
    for (auto& flight : addCoinsAnimList)
        if (flight) flight->Kill();
    addCoinsAnimList.clear();
}

}  // namespace bm
