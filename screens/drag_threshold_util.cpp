/*
 * Rewrites the threshold of the EventSystem on its own object once, at Start.
 */
#include "screens/drag_threshold_util.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace bm {

void DragThresholdUtil::Start() {
    auto* events = gameObject()->GetComponent<EventSystem>();
    if (!events) return;
    int t = events->pixelDragThreshold;
    // At 320 dpi 10 becomes 20; at 120 dpi it stays 10.
    events->pixelDragThreshold = std::max(t, static_cast<int>(t * Screen::dpi() / 160));
}

}  // namespace bm
