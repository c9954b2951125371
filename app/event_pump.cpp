/*
 * Drains SDL's queue once per frame and passes on what the game uses. Mouse and touch positions go
 * from window pixels to game pixels through the render target, then have their y axis turned over
 * before they reach Input. A press counts only when it starts on the game's frame, and moves and
 * releases count only after such a press, so Input is not told of a release without its press.
 */
#include "app/event_pump.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"

namespace bm {

bool EventPump::Poll() {
    SDL_Event e;
    // A quit ends the loop at once and leaves later events in the queue.
    while (SDL_PollEvent(&e))
        if (!Handle(e)) return false;
    return true;
}

bool EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            Mouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(e);
            break;
        case SDL_KEYDOWN:
            // Escape stands in for the phone's back key on a desktop keyboard.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                Input::KeyDown(Key::Back);
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized: the window's pixels need the frame again.
            RenderSystem::MarkChanged();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                World::Get().SetApplicationPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                World::Get().SetApplicationPaused(false);
            break;
        default:
            break;
    }
    return true;
}

// Window rows count down from the top, while the engine's y counts up from the bottom: with a
// height of 1920, a gy of 1900 becomes 20.
Vec2 EventPump::ToScreen(float gx, float gy) const {
    return {gx, static_cast<float>(Screen::height()) - gy};
}

void EventPump::Mouse(const SDL_Event& e) {
    // Touch screens also send synthetic mouse events; the finger events cover those.
    if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                  : e.button.which == SDL_TOUCH_MOUSEID)
        return;
    float gx = 0, gy = 0;
    if (e.type == SDL_MOUSEMOTION) {
        // Input knows fingers and no hovering pointer, so motion without a held button is dropped.
        if (!mouseDown_) return;
        // A held button dragged onto a bar follows along the frame's edge.
        target_.WindowToGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), gx,
                             gy);
        Input::FingerMove(0, ToScreen(gx, gy));
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return;
    bool onFrame = target_.WindowToGame(static_cast<float>(e.button.x),
                                        static_cast<float>(e.button.y), gx, gy);
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the black bars is no touch of the game.
        if (!onFrame) return;
        mouseDown_ = true;
        Input::FingerDown(0, ToScreen(gx, gy));
    } else if (mouseDown_) {
        // A release over the bars still counts, or the game would go on seeing a finger held down.
        mouseDown_ = false;
        Input::FingerUp(0, ToScreen(gx, gy));
    }
}

void EventPump::Finger(const SDL_Event& e) {
    // SDL gives normalised window coordinates and large finger ids; the game wants small ids.
    int w = 0, h = 0;
    // Asked for at each event, because the window may have been resized since the last one.
    SDL_GetWindowSize(target_.window(), &w, &h);
    float gx = 0, gy = 0;
    bool onFrame = target_.WindowToGame(e.tfinger.x * static_cast<float>(w),
                                        e.tfinger.y * static_cast<float>(h), gx, gy);
    SDL_FingerID id = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        if (!onFrame) return;
        // Takes the lowest number not in use: with 0 and 2 held down, a new finger becomes 1.
        int small = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](auto& p) { return p.second == small; }))
            ++small;
        fingers_[id] = small;
        Input::FingerDown(small, ToScreen(gx, gy));
        return;
    }
    auto it = fingers_.find(id);
    // The finger went down on a bar, so its moves and its release are ignored as well.
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        Input::FingerMove(it->second, ToScreen(gx, gy));
    } else {
        Input::FingerUp(it->second, ToScreen(gx, gy));
        // Frees the small id for the next finger.
        fingers_.erase(it);
    }
}

}  // namespace bm
