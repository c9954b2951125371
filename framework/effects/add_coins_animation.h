#pragma once
// The overlay that flies a swarm of coins from where a reward is shown to the coin counter and
// credits the reward when the flight ends. The credit is settled exactly once however the
// flight ends: completed, killed, or cut short because the overlay went with its scene.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;

// Coins made by makeCoin fly one by one, 0.05 s apart, from `from` to `target` on curved paths,
// on real time; each coin is removed when it lands.
std::shared_ptr<Sequence> BuildCoinFlight(const std::function<GameObject*()>& makeCoin, Vec3 from,
                                          Vec3 target, int count);

class AddCoinsAnimation : public Component {
public:
    static constexpr const char* kTemplate = "Dialogs/AddCoinsAnimation";

    std::string coinImagePrefab;         // template of one flying coin
    Weak<GameObject> coinAnimContainer;  // receives the coins

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    // The number of coin sprites from the amount when caclCoinNum, else the amount itself.
    static AddCoinsAnimation* AddCoins(int coins, Vec3 from, bool caclCoinNum);
    // coinMultiplier times the number of sprites computed from the amount.
    static AddCoinsAnimation* AddCoins(int coins, Vec3 from, int coinMultiplier);

    // The flight of coins credited already: the same picture, nothing added when it ends.
    static AddCoinsAnimation* ShowCredited(int coins, Vec3 from);

    void PlayCoinsAnimation(int coins, Vec3 from, int numAnimCoins);
    // Where coins fly: the last counter still alive, or the screen's top-right corner.
    static Vec3 Target();

    bool settled() const { return !pending_; }

private:
    static AddCoinsAnimation* Open();
    void Settle();

    bool pending_ = false;
    int coins_ = 0;
    std::shared_ptr<Sequence> flight_;
};

}  // namespace bm
