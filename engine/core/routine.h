#pragma once
// Frame-stepped routines written as C++20 coroutines. A routine co_awaits one of the waits below
// and is resumed by the world's scheduler after Update, once the wait is over:
//
//     Routine Blink(SpriteRenderer* s) {
//         co_await WaitForSeconds(0.5f);
//         s->SetEnabled(false);
//     }
//     StartRoutine(Blink(sprite));
//
// Arguments are copied into the coroutine; never capture locals of the caller by reference.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace bm {

using RoutineHandle = std::uint64_t;  // 0 names no routine

struct Wait {
    enum class Kind { Frames, Seconds, Realtime, Until };
    Kind kind = Kind::Frames;
    int frames = 1;
    float seconds = 0;
    std::function<bool()> until;
};

inline Wait WaitFrames(int frames = 1) {
    return {Wait::Kind::Frames, frames, 0, {}};
}
inline Wait NextFrame() {
    return WaitFrames(1);
}
// Waits in scaled time: frozen while the time scale is 0.
inline Wait WaitForSeconds(float s) {
    return {Wait::Kind::Seconds, 0, s, {}};
}
// Waits in real time, whatever the time scale.
inline Wait WaitForSecondsRealtime(float s) {
    return {Wait::Kind::Realtime, 0, s, {}};
}
// Checked once per frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, 0, std::move(condition)};
}

class Routine {
public:
    struct promise_type {
        Wait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(Wait w) {
            wait = std::move(w);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

}  // namespace bm
