#pragma once
// The home play button's highlight: lit, with coin sparkles, while the coins buy no stage
// upgrade, so the player is drawn to play and earn; checked again after every coin change.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ParticleSystem;
class Sequence;

class PlayButton : public Component {
public:
    // Upgrade steps the coin balance pays for on the stage's two tracks.
    struct AffordableUpgrades {
        int stickman = 0;
        int item = 0;
    };
    // The stage store of the scene; the stage installs it at start-up, as it sits above this
    // folder. Not installed, or no store in the scene: nothing is affordable.
    static inline std::function<std::optional<AffordableUpgrades>()> stageUpgrades;

    static constexpr float kRecheckDelay = 0.2f;

    std::string coinEffectPrefab;  // the coin sparkles, made under the button on first use
    Weak<GameObject> maskLight;
    Weak<ParticleSystem> coinEffect;
    std::shared_ptr<Sequence> bouncingAnim;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void PlayBouncingAnim();
    void StopBouncingAnim();

private:
    void OnCoinCountChanged();
    void RefreshHighlight();

    bool listening_ = false;
};

}  // namespace bm
