#pragma once
// Base of the props of story levels that react once the level is won ("show_star_win"): they
// listen from scene start until they are destroyed.

#include "engine/core/component.h"
#include "framework/events/app_event.h"

namespace bm {

class StoryProp : public Component {
public:
    void Start() override;
    void OnDestroy() override;

    virtual void OnGameWin(const AppEvent<>& evt) = 0;

protected:
    // Further listeners a prop adds and removes with the win listener.
    virtual void Listen(bool) {}

private:
    bool listening_ = false;
};

}  // namespace bm
