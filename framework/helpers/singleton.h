#pragma once
// Singleton bases: MonoSingleton<T> for a scene component reached through a static Instance (the
// last one to wake), and Singleton<T>, a plain object made on first use.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

template <class T>
class MonoSingleton : public Component {
public:
    // The component that woke last; null once it has been destroyed, never a dangling pointer.
    static T* Instance() { return instance_.Get(); }
    static void SetInstance(T* value) { instance_ = value; }

    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline Weak<T> instance_;
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace bm
