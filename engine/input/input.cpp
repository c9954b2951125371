/*
 * Raw events queue in pending_, and BeginFrame replays them onto fingers_, the contacts it tracks,
 * then rebuilds touches_ from those. A move or lift that would hide a phase already set for its
 * finger goes back to the queue with everything later from that finger, so a frame shows one phase
 * per finger. The mouse calls look for finger 0 in touches_, so they change only when BeginFrame
 * runs. All of this is static state without a lock, so events and frames must not run at the same
 * time.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace bm {

// The pointer goes stale once fingers_ grows or shrinks, so use it before the next push_back or
// erase.
Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void Input::FingerDown(int id, Vec2 p) {
    pending_.push_back({Event::Down, id, p});
    ++eventCount_;
}
void Input::FingerMove(int id, Vec2 p) {
    pending_.push_back({Event::Move, id, p});
    ++eventCount_;
}
void Input::FingerUp(int id, Vec2 p) {
    pending_.push_back({Event::Up, id, p});
    ++eventCount_;
}
void Input::FingerCancel(int id) {
    pending_.push_back({Event::Cancel, id, {}});
    ++eventCount_;
}
void Input::KeyDown(Key) {
    backPending_ = true;
    ++eventCount_;
}

// eventCount_ is left alone, so a reset does not move it back for a caller comparing two counts.
void Input::Reset() {
    pending_.clear();
    fingers_.clear();
    touches_.clear();
    multiTouch_ = true;
    backPending_ = backThisFrame_ = false;
    mousePosition_ = {};
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone now.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (auto& f : fingers_) {
        f.began = false;
        f.moved = false;
        // The base of this frame's delta: a finger at (10, 10) that moves to (20, 15) and then
        // (30, 20) before the next frame reports (20, 10).
        f.lastReported = f.position;
    }
    // Consume events until one would hide a phase already taken this frame; the rest wait.
    std::vector<int> blocked;
    std::deque<Event> later;
    while (!pending_.empty()) {
        Event e = pending_.front();
        pending_.pop_front();
        // Holding back everything later from a blocked finger keeps its events in order, while
        // other fingers carry on.
        if (std::find(blocked.begin(), blocked.end(), e.fingerId) != blocked.end()) {
            later.push_back(e);
            continue;
        }
        Finger* f = FindFinger(e.fingerId);
        switch (e.kind) {
            case Event::Down:
                if (f) {  // a down without an up: treat the old contact as ended first
                    f->ended = true;
                    blocked.push_back(e.fingerId);
                    later.push_back(e);
                    break;
                }
                fingers_.push_back({e.fingerId, e.position, e.position, true, true});
                break;
            case Event::Move:
                // A move, lift or cancel for a finger that is not down is dropped.
                if (!f) break;
                if (f->began) {  // the press is seen where it happened; the move comes next frame
                    blocked.push_back(e.fingerId);
                    later.push_back(e);
                    break;
                }
                f->position = e.position;
                f->moved = true;
                break;
            case Event::Up:
                if (!f) break;
                if (f->began || f->moved) {  // the up waits, so the press or move is seen first
                    blocked.push_back(e.fingerId);
                    later.push_back(e);
                    break;
                }
                f->position = e.position;
                f->ended = true;
                blocked.push_back(e.fingerId);
                break;
            case Event::Cancel:
                if (!f) break;
                f->canceled = true;
                blocked.push_back(e.fingerId);
                break;
        }
    }
    pending_ = std::move(later);

    touches_.clear();
    for (auto& f : fingers_) {
        // With multi-touch off only the oldest contact is reported, whatever its id; the others
        // stay tracked.
        if (!multiTouch_ && !touches_.empty()) break;
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? Vec2{} : f.position - f.lastReported;
        // The order decides: an ending outranks a press, and a press outranks motion. A move that
        // comes back to its starting point has no delta and reads as Stationary.
        t.phase = f.canceled                        ? TouchPhase::Canceled
                  : f.ended                         ? TouchPhase::Ended
                  : f.began                         ? TouchPhase::Began
                  : t.deltaPosition.SqrLength() > 0 ? TouchPhase::Moved
                                                    : TouchPhase::Stationary;
        touches_.push_back(t);
    }
    // Without a finger 0 the last mouse position stays.
    if (Finger* zero = FindFinger(0)) mousePosition_ = zero->position;
    // Presses between two frames merge into one, which lasts until the next BeginFrame.
    backThisFrame_ = backPending_;
    backPending_ = false;
}

namespace {
const Touch* FingerZero() {
    for (auto& t : Input::touches())
        if (t.fingerId == 0) return &t;
    return nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = FingerZero();
    return button == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) {
    const Touch* t = FingerZero();
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = FingerZero();
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
bool Input::GetKeyDown(Key) {
    return backThisFrame_;
}

}  // namespace bm
