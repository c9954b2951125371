/*
 * Turns the touches of a frame into handler calls on UI objects and answers whether a point or a
 * finger is on the UI. PointerRouter::Process raycasts each touch, takes the front hit and passes
 * it to Press, Move or Release by phase; all three call Hover, which keeps the enter and exit
 * chain. The objects to press and to drag are picked once in Press and kept in the pointer's event
 * data, so later phases address them wherever the finger is. The queries by finger read that
 * stored data and so answer as of the last Process.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_walk.h"

namespace bm {
namespace {

Weak<EventSystem>& Current() {
    static Weak<EventSystem> current;
    return current;
}

// The components of one object that handle H, as they are now.
template <class H>
std::vector<std::pair<Weak<Component>, H*>> HandlersOn(GameObject* o) {
    std::vector<std::pair<Weak<Component>, H*>> out;
    // An inactive object handles nothing, so HandlerOf climbs past it.
    if (!o || !o->activeInHierarchy()) return out;
    for (auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (H* h = dynamic_cast<H*>(c.get())) out.emplace_back(c.get(), h);
    return out;
}

// Handlers are gathered before the first call, so one of them may change the object's components
// without upsetting the loop; the weak owner skips a component that an earlier handler destroyed.
// The result tells whether handlers were found, not whether each was called.
template <class H, class F>
bool Execute(GameObject* o, F&& call) {
    auto handlers = HandlersOn<H>(o);
    for (auto& [owner, handler] : handlers)
        if (owner) call(*handler);
    return !handlers.empty();
}

// The object itself or its first ancestor that handles H.
template <class H>
GameObject* HandlerOf(GameObject* o) {
    for (; o; o = o->parent())
        if (!HandlersOn<H>(o).empty()) return o;
    return nullptr;
}

}  // namespace

void EventSystem::Fields(FieldReader& f) {
    f("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::OnEnable() {
    Current() = this;
}

// Clears the slot only for the current one: if B was enabled after A, disabling A leaves B in
// place.
void EventSystem::OnDisable() {
    if (Current().Get() == this) Current().Reset();
}

EventSystem* EventSystem::current() {
    return Current().Get();
}

// A negative setting counts as 0, with which a drag begins on the first Move.
int EventSystem::DragThreshold() {
    EventSystem* es = current();
    return es ? std::max(0, es->pixelDragThreshold) : kDefaultDragThreshold;
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    // Touches count y from the bottom, pixels from the top: on a screen 1920 high, y 1900 becomes
    // 20.
    Vec2 pixel{screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        std::vector<UiHit> inCanvas;
        WalkCanvas(*canvas, [&](const UiNode& n) {
            if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts || !n.rect) return;
            if (n.clipped && !n.clip.Contains(pixel)) return;
            Vec2 local;
            if (!n.toPixel.Inverse(pixel, local) || !n.rect->rect().Contains(local)) return;
            inCanvas.push_back({n.object, n.graphic, canvas});
        });
        // Canvases and their nodes come in drawing order, the last one on top, so both are taken
        // backwards to put the front hit first.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) {
    return !RaycastAll(screenPoint).empty();
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    UiSystem* ui = UiSystem::current();
    const PointerEventData* p = ui ? ui->pointers().Find(fingerId) : nullptr;
    return p && p->pointerEnter;
}

bool EventSystem::IsPressOnUI(int fingerId) {
    UiSystem* ui = UiSystem::current();
    const PointerEventData* p = ui ? ui->pointers().Find(fingerId) : nullptr;
    return p && p->rawPointerPress;
}

const PointerEventData* PointerRouter::Find(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void PointerRouter::Process() {
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) pointers_.erase(t.fingerId);
        Pointer& p = pointers_[t.fingerId];
        p.data.pointerId = t.fingerId;
        // Must come before the position is overwritten, since it is measured from the previous
        // one; a new press has none and gets zero.
        p.data.delta = t.phase == TouchPhase::Began ? Vec2{} : t.position - p.data.position;
        p.data.position = t.position;
        // Cast again for a finger that stands still too: the UI may have moved beneath it, and
        // enter and exit must follow.
        auto hits = EventSystem::RaycastAll(t.position);
        GameObject* hit = hits.empty() ? nullptr : hits.front().object;
        switch (t.phase) {
            case TouchPhase::Began:
                Press(p, hit);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(p, hit);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(p, hit, t.phase == TouchPhase::Canceled);
                pointers_.erase(t.fingerId);
                break;
        }
    }
    // Fingers the input no longer reports (a reset, multi-touch switched off) are let go.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = std::any_of(Input::touches().begin(), Input::touches().end(),
                                   [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Passed as canceled: the press still gets its up and a running drag its end, but there is
        // no click.
        Release(it->second, nullptr, true);
        it = pointers_.erase(it);
    }
}

// Compares the hit and its ancestors with the chain entered before, so shared ancestors hear
// nothing. From Icon to Label inside one Button, Icon gets the exit and Label the enter, while
// Button stays entered. A null hit exits the whole chain. pointerEnter changes last, so the
// handlers still find the previous object there.
void PointerRouter::Hover(Pointer& p, GameObject* hit) {
    std::vector<GameObject*> now;
    for (GameObject* o = hit; o; o = o->parent()) now.push_back(o);
    PointerEventData& e = p.data;
    // Leave what is no longer under the finger, then enter the new, deepest first both.
    std::vector<Weak<GameObject>> kept;
    for (auto& w : p.hovered) {
        GameObject* o = w.Get();
        if (!o) continue;
        if (std::find(now.begin(), now.end(), o) != now.end()) {
            kept.push_back(w);
            continue;
        }
        Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    }
    for (GameObject* o : now) {
        bool already = std::any_of(kept.begin(), kept.end(),
                                   [&](const Weak<GameObject>& w) { return w.Get() == o; });
        if (already) continue;
        Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    p.hovered.clear();
    for (GameObject* o : now) p.hovered.push_back(o);
    e.pointerEnter = hit;
}

void PointerRouter::Press(Pointer& p, GameObject* hit) {
    PointerEventData& e = p.data;
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    Hover(p, hit);
    GameObject* drag = HandlerOf<DragHandler>(hit);
    if (drag)
        Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    // The nearest down handler takes the press; only when there is none does the nearest click
    // handler, which then gets no down call.
    GameObject* press = HandlerOf<PointerDownHandler>(hit);
    if (press)
        Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    else
        press = HandlerOf<PointerClickHandler>(hit);
    e.pointerPress = press;
    // The hit itself, handler or not, so IsPressOnUI also sees a press on a plain graphic.
    e.rawPointerPress = hit;
    e.pointerDrag = drag;
}

void PointerRouter::Move(Pointer& p, GameObject* hit) {
    PointerEventData& e = p.data;
    Hover(p, hit);
    GameObject* drag = e.pointerDrag.Get();
    // Without a drag target the threshold is not checked, and the press stays eligible for a click
    // however far the finger wanders.
    if (!drag) return;
    if (!e.dragging) {
        float threshold = static_cast<float>(EventSystem::DragThreshold());
        // Compared as squares, which spares the root: at threshold 10 an offset of (6, 7) gives 85
        // and waits, (6, 8) gives 100 and begins the drag.
        if ((e.position - e.pressPosition).SqrLength() < threshold * threshold) return;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // A press that became a drag of something else ends without a click.
        if (GameObject* press = e.pointerPress.Get(); press && press != drag) {
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
            e.pointerPress.Reset();
        }
        // Holds also when press and drag are one object, which keeps its press and gets its up in
        // Release.
        e.eligibleForClick = false;
    }
    if (!(e.delta == Vec2{})) Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
}

void PointerRouter::Release(Pointer& p, GameObject* hit, bool canceled) {
    PointerEventData& e = p.data;
    GameObject* press = e.pointerPress.Get();
    if (press) Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // The click handler is looked up after the up call, so one that the up call disabled gets no
    // click. Sliding off the pressed object before lifting also ends without one.
    if (!canceled && press && e.eligibleForClick && HandlerOf<PointerClickHandler>(hit) == press)
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (GameObject* drag = e.pointerDrag.Get(); drag && e.dragging)
        Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    // Reset only after the calls above, whose handlers can still read them.
    e.pointerPress.Reset();
    e.pointerDrag.Reset();
    e.dragging = false;
    // A lifted finger is over nothing.
    Hover(p, nullptr);
}

}  // namespace bm
