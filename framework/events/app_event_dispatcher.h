#pragma once
// The named-event bus: listeners per event name, each an owner plus a handler method taking one
// event class. A dispatch runs at once, in registration order, over the list as it stood when
// it began. Every name is heard with one event class: a listener of another class is refused
// when added, and a record of another class reaches nobody.

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/handler.h"
#include "framework/events/app_event.h"
#include "framework/events/trace_payload.h"

namespace bm {

class AppEventDispatcher {
public:
    // Sees every dispatch (name, event class, payload), heard or not; for --trace-events.
    using TraceSink = std::function<void(const std::string& type, const std::string& eventClass,
                                         const nlohmann::json& payload)>;

    AppEventDispatcher() = default;
    ~AppEventDispatcher();
    AppEventDispatcher(const AppEventDispatcher&) = delete;
    AppEventDispatcher& operator=(const AppEventDispatcher&) = delete;

    template <class M, class Owner, class Base>
    requires std::is_base_of_v<AppEvent<>, M>
    void AddEventListener(const std::string& type, Owner* owner, void (Base::*handler)(const M&)) {
        Add(type, typeid(M),
            std::make_shared<Handler<void(const M&)>>(
                Handler<void(const M&)>::Bind(owner, handler)));
    }
    template <class M>
    requires std::is_base_of_v<AppEvent<>, M>
    void AddEventListener(const std::string& type, void (*handler)(const M&)) {
        Add(type, typeid(M),
            std::make_shared<Handler<void(const M&)>>(Handler<void(const M&)>::Bind(handler)));
    }

    template <class M, class Owner, class Base>
    requires std::is_base_of_v<AppEvent<>, M>
    void RemoveEventListener(const std::string& type, Owner* owner,
                             void (Base::*handler)(const M&)) {
        Remove(type, Handler<void(const M&)>::Bind(owner, handler));
    }
    template <class M>
    requires std::is_base_of_v<AppEvent<>, M>
    void RemoveEventListener(const std::string& type, void (*handler)(const M&)) {
        Remove(type, Handler<void(const M&)>::Bind(handler));
    }

    // Runs the listeners of evt.type() that take exactly class M.
    template <class M>
    requires std::is_base_of_v<AppEvent<>, M>
    void DispatchEvent(const M& evt) {
        if (traceSink_) traceSink_(evt.type(), ReadableTypeName(typeid(M)), TraceEventPayload(evt));
        for (auto& h : Snapshot(evt.type(), typeid(M)))
            if (!h->Expired()) (*static_cast<const Handler<void(const M&)>*>(h.get()))(evt);
    }

    void DispatchEvent(const std::string& type) { DispatchEvent(AppEvent<>(type)); }
    template <class T>
    void DispatchEventWith(const std::string& type, T data) {
        DispatchEvent(AppEvent<T>(type, std::move(data)));
    }
    // A text literal travels as a string, as its listeners expect.
    void DispatchEventWith(const std::string& type, const char* data) {
        DispatchEvent(AppEvent<std::string>(type, std::string(data ? data : "")));
    }
    template <class T1, class T2>
    void DispatchEventWith(const std::string& type, T1 first, T2 second) {
        DispatchEvent(AppEvent<T1, T2>(type, std::move(first), std::move(second)));
    }
    template <class T>
    void DispatchEventWith(const std::string& type, std::vector<T> data) {
        DispatchEvent(AppArrayEvent<T>(type, std::move(data)));
    }
    template <class T>
    void DispatchEventWith(const std::string& type, std::list<T> data) {
        DispatchEvent(AppListEvent<T>(type, std::move(data)));
    }

    void RemoveAllListeners();
    void Dispose();
    bool disposed() const { return disposed_; }

    // Live registrations under a name (for tests and diagnostics).
    size_t ListenerCount(const std::string& type) const;

    static void SetTraceSink(TraceSink sink) { traceSink_ = std::move(sink); }
    // A raise that reaches nobody because its class differs from the listeners' is silent by
    // rule; this names it in the log (on by default in debug builds).
    static void SetMismatchWarnings(bool on) { mismatchWarnings_ = on; }

private:
    struct Entry {
        std::type_index eventClass = typeid(void);
        std::vector<std::shared_ptr<HandlerIdentity>> listeners;
    };

    void Add(const std::string& type, std::type_index eventClass,
             std::shared_ptr<HandlerIdentity> handler);
    void Remove(const std::string& type, const HandlerIdentity& handler);
    std::vector<std::shared_ptr<HandlerIdentity>> Snapshot(const std::string& type,
                                                           std::type_index eventClass);

    std::map<std::string, Entry, std::less<>> eventListners_;
    bool disposed_ = false;
    static inline TraceSink traceSink_;
#ifdef NDEBUG
    static inline bool mismatchWarnings_ = false;
#else
    static inline bool mismatchWarnings_ = true;
#endif
};

}  // namespace bm
