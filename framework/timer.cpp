/*
 * Hands a delayed task to its owner component, which does the waiting and the dropping. Each task
 * is first wrapped by Guarded, so an exception is logged instead of reaching the owner's frame
 * code.
 */
#include "framework/timer.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace bm {
namespace {

// A task that fails ends only itself, never the frame.
std::function<void()> Guarded(std::function<void()> task) {
    return [task = std::move(task)] {
        try {
            // An empty function is skipped, since calling one would throw std::bad_function_call.
            if (task) task();
        } catch (const std::exception& e) {
            Log::Error(std::string("a scheduled task failed: ") + e.what());
        } catch (...) {
            Log::Error("a scheduled task failed");
        }
    };
}

}  // namespace

RoutineHandle Timer::Schedule(float delay, std::function<void()> task, Component* owner) {
    // Without an owner nothing could run the task, so it is dropped and the handle is 0.
    if (!owner) return 0;
    return owner->Invoke(delay, Guarded(std::move(task)));
}

RoutineHandle Timer::ScheduleRealtime(float delay, std::function<void()> task, Component* owner) {
    if (!owner) return 0;
    return owner->InvokeRealtime(delay, Guarded(std::move(task)));
}

}  // namespace bm
