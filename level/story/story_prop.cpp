/*
 * Ties a prop's listeners to its life: Start adds the win listener and then the prop's own through
 * Listen, and OnDestroy removes both.
 */
#include "level/story/story_prop.h"

#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void StoryProp::Start() {
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_SHOW_STAR_WIN, this,
                                                &StoryProp::OnGameWin);
    Listen(true);
    listening_ = true;
}

void StoryProp::OnDestroy() {
    // listening_ is still false if the prop dies before its Start ran.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_SHOW_STAR_WIN, this,
                                                   &StoryProp::OnGameWin);
    Listen(false);
}

}  // namespace bm
