#pragma once
// The overlay that plays a coin flight by itself when it starts (the welcome-back rewards): coins
// from its start marker to the coin counter; the amount is credited when the flight ends or,
// cut short, when the overlay goes; then "add_coins_anim_end" is raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;

class AddCoinAnimation : public Component {
public:
    static constexpr const char* kTemplate = "Dialogs/AddCoinsAnim";

    Weak<GameObject> centerTarget;
    Weak<GameObject> rightTarget;  // where coins fly without a counter on screen
    Weak<GameObject> coinAnimObj;  // where the coins start
    std::string coinAnimPrefab;    // one flying coin
    Weak<GameObject> coinAnimContainer;
    int AddCoins = 0;
    bool isPositionCenter = true;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    // Opens the overlay with an amount; it plays when it starts.
    static AddCoinAnimation* Open(int coins);

private:
    void PlayAnim();
    void EndOfFlight();
    void Credit();

    std::vector<std::shared_ptr<Sequence>> addCoinsAnimList;
    bool pending_ = false;
};

}  // namespace bm
