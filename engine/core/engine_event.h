#pragma once
// The engine's event: an ordered list of listeners, each an owner plus a handler method, invoked
// with no argument or one. Invoking runs the list as it stood when the call began; a listener
// added or removed meanwhile counts from the next call. Removal takes the last-added
// registration of that owner and method. Listeners of destroyed scene objects are skipped.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handler.h"

namespace bm {

template <class... Args>
class EngineEvent {
public:
    using HandlerType = Handler<void(Args...)>;

    template <class Owner, class Base>
    void AddListener(Owner* owner, void (Base::*method)(Args...)) {
        Add(HandlerType::Bind(owner, method));
    }
    void AddListener(void (*function)(Args...)) { Add(HandlerType::Bind(function)); }

    template <class Owner, class Base>
    void RemoveListener(Owner* owner, void (Base::*method)(Args...)) {
        Remove(HandlerType::Bind(owner, method));
    }
    void RemoveListener(void (*function)(Args...)) { Remove(HandlerType::Bind(function)); }

    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) {
        if (watcher_) watcher_(args...);
        auto snapshot = listeners_;
        for (auto& h : snapshot)
            if (!h->Expired()) (*h)(args...);
    }

    // Sees every invoke before the listeners do (tracing); not a listener itself.
    void SetWatcher(std::function<void(const Args&...)> watcher) { watcher_ = std::move(watcher); }

    size_t listenerCount() const {
        return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                 [](auto& h) { return !h->Expired(); }));
    }

private:
    void Add(HandlerType h) {
        std::erase_if(listeners_, [](auto& l) { return l->Expired(); });
        listeners_.push_back(std::make_shared<HandlerType>(std::move(h)));
    }
    void Remove(const HandlerType& h) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if ((*it)->SameAs(h)) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<HandlerType>> listeners_;
    std::function<void(const Args&...)> watcher_;
};

}  // namespace bm
