#pragma once
// Turns SDL's window events into the engine's input: the mouse as finger 0, touch-screen
// fingers with small ids, the back key, and window changes that need the frame drawn again.

#include <SDL.h>

#include <map>

#include "engine/core/math.h"

namespace bm {

class RenderTarget;

class EventPump {
public:
    explicit EventPump(const RenderTarget& target) : target_(target) {}

    // Takes every waiting event; false when the window closes.
    bool Poll();
    // One event, as Poll takes it; false for a quit.
    bool Handle(const SDL_Event& e);

private:
    Vec2 ToScreen(float gx, float gy) const;
    void Mouse(const SDL_Event& e);
    void Finger(const SDL_Event& e);

    const RenderTarget& target_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace bm
