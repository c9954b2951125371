/*
 * Plays child tweens and calls from one list of timed items. The builder methods add items and
 * keep lastAt_ and end_ current; Show then hands each loop time to PlayTo, which drives the
 * children through GoTo with their local time. Children are not finished when they reach their
 * end, only when the sequence ends, so that Rewind can play them again in the next loop.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tween_system.h"

namespace bm {

std::shared_ptr<Sequence> Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    TweenSystem::Start(s);
    return s;
}

float Sequence::Length(const Tween& t) {
    // Endless loops inside a sequence count once.
    return t.loops_ < 0 ? t.delay_ + t.OwnDuration() : t.TotalDuration();
}

float Sequence::OwnDuration() const {
    float d = end_;
    for (const Item& item : items_)
        d = std::max(d, item.at + (item.tween ? Length(*item.tween) : 0.f));
    return d;
}

void Sequence::Add(float at, const Tween::Ptr& tween) {
    if (!tween || tween.get() == this) return;
    // Makes the tween system skip this tween and drop it from its own list; the item keeps it
    // alive.
    tween->nested_ = true;
    items_.push_back({std::max(0.f, at), tween, nullptr});
    lastAt_ = std::max(0.f, at);
    sorted_ = false;
}

Sequence& Sequence::Append(const Tween::Ptr& tween) {
    Add(OwnDuration(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween::Ptr& tween) {
    Add(lastAt_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween::Ptr& tween) {
    Add(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    float d = OwnDuration();
    // After 2 seconds of tweens, an interval of 1 leaves lastAt_ at 2 and end_ at 3: Join then
    // starts beside the interval, Append after it.
    lastAt_ = d;
    end_ = d + std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.f, seconds);
    for (Item& item : items_) item.at += seconds;
    end_ += seconds;
    lastAt_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    return InsertCallback(OwnDuration(), std::move(call));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
    items_.push_back({std::max(0.f, at), nullptr, std::move(call)});
    lastAt_ = std::max(0.f, at);
    end_ = std::max(end_, lastAt_);
    sorted_ = false;
    return *this;
}

void Sequence::PlayTo(float time) {
    if (!sorted_) {
        // Stable, so items at the same time play in the order they were added.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return a.at < b.at; });
        sorted_ = true;
    }
    // Calls may add to the sequence or end it; what they add plays from the next step.
    size_t count = items_.size();
    for (size_t i = 0; i < count && i < items_.size() && IsActive(); ++i) {
        Item& item = items_[i];
        if (item.call) {
            if (!item.fired && time >= item.at) {
                item.fired = true;
                // A copy, because the call may add items and move the vector's storage while it is
                // running.
                auto call = item.call;
                call();
            }
            continue;
        }
        Tween::Ptr child = item.tween;
        // A child not yet reached is left alone. One that has begun is still driven before its
        // start time, so a sequence playing backwards brings it to its beginning, unless a restart
        // has just rewound it.
        if (!child->IsActive() || (time < item.at && (!child->begun_ || item.rewound))) continue;
        item.rewound = false;
        if (child->TargetGone()) {
            child->Finish(false);
            continue;
        }
        // Clamping to the length shows the child's end state even when one long step jumps over
        // it.
        float local = std::clamp(time - item.at, 0.f, std::max(0.f, Length(*child)));
        bool done = child->GoTo(local);
        // Handlers may have added items; indices stay, references may not.
        if (done && !items_[i].completed) {
            items_[i].completed = true;
            // The handler is copied, not moved out, so it runs again in the next loop once Rewind
            // clears the flag.
            if (auto handler = child->onComplete_) handler();
        }
    }
}

// Goes from last to first, so when several tweens change the same value, the earliest one's start
// is what remains.
void Sequence::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        it->completed = false;
        if (it->tween && it->tween->IsActive() && it->tween->begun_) {
            it->tween->GoTo(0);
            it->rewound = true;
        }
    }
}

void Sequence::Show(float time, bool restarted) {
    if (restarted) {
        // What the last loop had left runs first.
        PlayTo(OwnDuration());
        if (!IsActive()) return;
        Rewind();
    }
    PlayTo(time);
}

// Children end without completing here; their completion handlers belong to PlayTo, and this runs
// their OnKill.
void Sequence::Ended() {
    for (Item& item : items_)
        if (item.tween) item.tween->Finish(false);
}

}  // namespace bm
