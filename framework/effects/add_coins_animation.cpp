/*
 * Builds the coin swarm and settles the reward it stands for. The static openers work out a sprite
 * count, create the overlay through Open and pass both on to PlayCoinsAnimation, which stores the
 * amount and starts the flight. Settle is reached from the flight's kill callback, from OnDestroy
 * and from a new flight on the same overlay, and pending_ lets it act once per flight.
 * BuildCoinFlight knows nothing of rewards, so AddCoinAnimation uses it as well.
 */
#include "framework/effects/add_coins_animation.h"

#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/effects/coin_flight_targets.h"
#include "framework/effects/get_move_path.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"

namespace bm {

// Creates the coins up front and gives each its own sequence inside the parent. Three coins set
// off at 0, 0.05 and 0.10 s, and the last lands at 0.10 + 0.8 = 0.9 s. A null from makeCoin ends
// the loop, and the coins made so far still fly.
std::shared_ptr<Sequence> BuildCoinFlight(const std::function<GameObject*()>& makeCoin, Vec3 from,
                                          Vec3 target, int count) {
    auto flight = Sequence::Create();
    // Gives a flight without coins a short length, so it still runs to an end and its reward is
    // settled.
    flight->AppendInterval(0.01f);
    for (int i = 0; i < count; ++i) {
        GameObject* coin = makeCoin();
        if (!coin) break;
        coin->SetActive(true);
        Transform& t = coin->transform();
        t.SetPosition(from);
        t.SetLocalScale({0.05f, 0.05f, 1});
        // Spreads the starting points up to 0.6 to either side; the path is built afterwards
        // because it begins at the shifted position.
        t.Translate({Random::Range(-0.6f, 0.6f), 0, 0});
        auto path = GetMovePath::GetDiamondMovePath(t.position(), target, ParticleMoveType::LeftUp);
        auto one = Sequence::Create();
        one->Insert(0, Tweens::Scale(t, Vec3{1, 1, 1}, 0.3f));
        one->Insert(0, Tweens::Path(t, std::move(path), 0.8f));
        // A coin can be destroyed before it lands, for instance along with its container, so the
        // callback holds it weakly.
        Weak<GameObject> sprite(coin);
        one->AppendCallback([sprite] {
            if (sprite) World::Get().Destroy(sprite.Get());
        });
        // Insert makes the flights overlap; with Append each coin would wait for the one before it
        // to land.
        flight->Insert(i * 0.05f, one);
    }
    flight->SetUnscaledTime();
    return flight;
}

void AddCoinsAnimation::Fields(FieldReader& f) {
    f("coinImagePrefab", coinImagePrefab)("coinAnimContainer", coinAnimContainer);
}

AddCoinsAnimation* AddCoinsAnimation::Open() {
    GameObject* overlay = Templates::Instantiate(kTemplate);
    AddCoinsAnimation* anim = overlay ? overlay->GetComponent<AddCoinsAnimation>() : nullptr;
    if (!anim) {
        Log::Error("coin flight: no overlay " + std::string(kTemplate));
        if (overlay) World::Get().Destroy(overlay);
        return nullptr;
    }
    if (auto* canvas = overlay->GetComponent<Canvas>()) {
        canvas->SetWorldCamera(Camera::main());
        canvas->sortingLayerName = "UI";
    }
    return anim;
}

// The type of the third argument picks the overload: for 300 coins, true flies the 6 sprites
// computed from the amount, while the int 2 flies 12.
AddCoinsAnimation* AddCoinsAnimation::AddCoins(int coins, Vec3 from, bool caclCoinNum) {
    int sprites = caclCoinNum ? UserStrategy::CalculateAnimCoins(coins) : coins;
    AddCoinsAnimation* anim = Open();
    if (!anim) {
        // The reward still counts without its picture.
        GameRecord::AddCoins(coins);
        return nullptr;
    }
    anim->PlayCoinsAnimation(coins, from, sprites);
    return anim;
}

AddCoinsAnimation* AddCoinsAnimation::AddCoins(int coins, Vec3 from, int coinMultiplier) {
    AddCoinsAnimation* anim = Open();
    if (!anim) {
        GameRecord::AddCoins(coins);
        return nullptr;
    }
    anim->PlayCoinsAnimation(coins, from, coinMultiplier * UserStrategy::CalculateAnimCoins(coins));
    return anim;
}

AddCoinsAnimation* AddCoinsAnimation::ShowCredited(int coins, Vec3 from) {
    AddCoinsAnimation* anim = Open();
    // An amount of 0 makes Settle skip the credit but still play the sound and raise the event.
    // When no overlay opens, nothing is credited here either, since the coins are already counted.
    if (anim) anim->PlayCoinsAnimation(0, from, UserStrategy::CalculateAnimCoins(coins));
    return anim;
}

Vec3 AddCoinsAnimation::Target() {
    if (auto last = CoinFlightTargets::Last()) return *last;
    // Half the screen size at 100 pixels to the unit: 1080 by 1920 gives (5.4, 9.6, 0).
    return {Screen::width() / 200.0f, Screen::height() / 200.0f, 0};
}

void AddCoinsAnimation::PlayCoinsAnimation(int coins, Vec3 from, int numAnimCoins) {
    Settle();  // an earlier flight on this overlay keeps its own credit
    coins_ = coins;
    pending_ = true;
    Transform* container = coinAnimContainer ? &coinAnimContainer->transform() : &transform();
    flight_ = BuildCoinFlight(
        [this, container]() -> GameObject* {
            return coinImagePrefab.empty() ? nullptr
                                           : Templates::Instantiate(coinImagePrefab, container);
        },
        from, Target(), numAnimCoins);
    flight_->SetLink(gameObject());
    Weak<AddCoinsAnimation> self(this);
    flight_->OnKill([self] {
        if (self) self->Settle();
    });
}

void AddCoinsAnimation::Settle() {
    if (!pending_) return;
    // Lowered before the calls below, so a listener that leads back into Settle finds nothing left
    // to pay.
    pending_ = false;
    if (coins_ != 0) GameRecord::AddCoins(coins_);
    SoundHelper::Collect();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CLOSE_ADD_COINS_COMPLETE);
}

void AddCoinsAnimation::OnDestroy() {
    // The scene went before the flight ended: the coins are the player's all the same.
    Settle();
    // Settle has already lowered pending_, so the kill callback cannot credit again.
    if (flight_) flight_->Kill();
}

}  // namespace bm
