#pragma once
// A callback that knows who it belongs to: an owner object plus a handler method (or a plain
// function). Two handlers bound separately to the same owner and method are the same listener,
// which std::function alone cannot tell. An owner that is a scene Object is tracked: once it is
// destroyed the handler reads as expired and must not be called.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/object.h"

namespace bm {

class HandlerIdentity {
public:
    virtual ~HandlerIdentity() = default;

    bool SameAs(const HandlerIdentity& other) const {
        return owner_ == other.owner_ && methodType_ == other.methodType_ &&
               sameMethod_(method_.get(), other.method_.get());
    }
    // The owner was a scene object that has since been destroyed.
    bool Expired() const { return life_ && !life_->alive; }
    const void* owner() const { return owner_; }

protected:
    template <class Owner, class Method>
    void SetIdentity(Owner* owner, Method method) {
        if constexpr (std::is_polymorphic_v<Owner>)
            owner_ = dynamic_cast<const void*>(owner);
        else
            owner_ = static_cast<const void*>(owner);
        if constexpr (std::is_base_of_v<Object, Owner>)
            if (owner) life_ = owner->Life();
        methodType_ = typeid(Method);
        method_ = std::make_shared<Method>(method);
        sameMethod_ = [](const void* a, const void* b) {
            return *static_cast<const Method*>(a) == *static_cast<const Method*>(b);
        };
    }

private:
    const void* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    std::type_index methodType_ = typeid(void);
    std::shared_ptr<const void> method_;
    bool (*sameMethod_)(const void*, const void*) = nullptr;
};

template <class Signature>
class Handler;

template <class... Args>
class Handler<void(Args...)> : public HandlerIdentity {
public:
    template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    static Handler Bind(Owner* owner, void (Base::*method)(Args...)) {
        Handler h;
        h.SetIdentity(owner, method);
        Base* target = owner;
        h.call_ = [target, method](Args... args) { (target->*method)(args...); };
        return h;
    }
    static Handler Bind(void (*function)(Args...)) {
        Handler h;
        h.SetIdentity(static_cast<const void*>(nullptr), function);
        h.call_ = function;
        return h;
    }

    void operator()(Args... args) const { call_(args...); }

private:
    std::function<void(Args...)> call_;
};

}  // namespace bm
