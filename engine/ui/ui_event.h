#pragma once
// An event of a widget (a button's click, a toggle's new state) with two kinds of listener:
// methods bound in the template by name (see method_bindings.h), which always stay, and
// listeners added in code. A listener made of an owner and a member function is known by that
// pair, so removing it needs no handle; removing takes the last registration of the pair.
// A dispatch calls the listeners as they stood when it began and skips owners already gone.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/template/method_bindings.h"

namespace bm {

template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "UI events carry at most one argument");

public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Handler handler) { return Add(nullptr, {}, std::move(handler)); }
    // Skipped, and dropped, once the owner is destroyed.
    ListenerId AddListener(const Object* owner, Handler handler) {
        return Add(owner, {}, std::move(handler));
    }
    // A member function of owner, with the event's argument or without any.
    template <class O, class T, class R, class... M>
    ListenerId AddListener(O* owner, R (T::*method)(M...)) {
        static_assert(std::is_base_of_v<T, O> && std::is_base_of_v<Object, O>);
        static_assert(sizeof...(M) == 0 || sizeof...(M) == sizeof...(Args));
        T* target = owner;
        return Add(owner, KeyOf(method), [target, method](Args... args) {
            if constexpr (sizeof...(M) == 0)
                (target->*method)();
            else
                (target->*method)(args...);
        });
    }
    template <class O, class T, class R, class... M>
    void RemoveListener(O* owner, R (T::*method)(M...)) {
        std::string key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->owner == owner && it->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    // The listeners added in code; those bound in the template stay.
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners whose owners are still there.
    int listenerCount() const {
        int n = 0;
        for (auto& b : persistent_) n += b.target ? 1 : 0;
        for (auto& l : listeners_) n += l.gone() ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        std::vector<MethodBindings::Bound> persistent = persistent_;
        for (auto& bound : persistent)
            if (Component* c = bound.target.Get()) {
                if constexpr (sizeof...(Args) == 0) {
                    bound.method->call(*c, nullptr);
                } else {
                    auto packed = std::make_tuple(args...);
                    bound.method->call(*c, &std::get<0>(packed));
                }
            }
        std::vector<Listener> now = listeners_;
        for (auto& l : now) {
            if (l.gone()) continue;
            if (l.handler) l.handler(args...);
        }
    }

    // The template's "onClick"-style field: a list of "@path:Type.Method".
    FieldReader::CustomParser TemplateReader() {
        return MethodBindings::ListReader(
            ArgumentType(), [this](const MethodBindings::Bound& b) { persistent_.push_back(b); });
    }

private:
    template <class... A>
    struct First {
        using type = void;
    };
    template <class A, class... R>
    struct First<A, R...> {
        using type = std::decay_t<A>;
    };
    static std::type_index ArgumentType() { return typeid(typename First<Args...>::type); }

    struct Listener {
        ListenerId id = 0;
        const void* owner = nullptr;
        bool hasOwner = false;
        std::shared_ptr<LifeToken> life;
        bool gone() const { return hasOwner && !(life && life->alive); }
        std::string key;
        Handler handler;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key + typeid(M).name();
    }

    ListenerId Add(const Object* owner, std::string key, Handler handler) {
        std::erase_if(listeners_, [](const Listener& gone) { return gone.gone(); });
        Listener l;
        l.id = ++nextId_;
        l.owner = owner;
        l.hasOwner = owner != nullptr;
        if (owner) l.life = owner->Life();
        l.key = std::move(key);
        l.handler = std::move(handler);
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }

    std::vector<MethodBindings::Bound> persistent_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace bm
