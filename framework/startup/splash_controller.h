#pragma once
// The only page of the splash scene: brings the game data up when it wakes, then sends the
// player on: to where the notification that launched the app leads, else to the home scene.

#include "engine/core/component.h"

namespace bm {

class SplashController : public Component {
public:
    void Awake() override;
    void Start() override;

    // Routes a launch from a notification not yet handled in this process; true when it
    // started a scene change.
    bool HandeleNotification();

private:
    // The home scene at once, without the cross-fade.
    static bool LoadHome();
};

}  // namespace bm
