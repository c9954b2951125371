#pragma once
// Plays every tween once a frame, after Update and the routines: scaled ones by the game's
// delta time, unscaled ones by the real one. A tween whose linked object is gone is killed
// before it would touch it.

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace bm {

class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    static TweenSystem* current();
    // Starts playing a tween; without a tween system it never plays (and says so once).
    static void Start(const Tween::Ptr& tween);

    void PostUpdate() override;
    bool Busy() const override { return !tweens_.empty(); }
    // Ends the tweens linked to target; returns how many.
    int Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    int playingCount() const;

private:
    std::vector<Tween::Ptr> tweens_;
};

}  // namespace bm
