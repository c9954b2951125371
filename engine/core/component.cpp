/*
 * Passes a component's name, tag and transform queries to its game object, and its routines and
 * delayed calls to the world's scheduler. Those queries need gameObject_, which GameObject::Attach
 * sets, so they cannot be used in a constructor. SetEnabled alone does more: it turns a change of
 * the flag into activation or OnDisable.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/component_registry.h"

namespace bm {

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

// The null check makes this answer false, not crash, for a component not yet attached.
bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

std::string Component::TypeName() const {
    return ComponentRegistry::NameOf(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Not yet awake, being destroyed or under an inactive object: the flag is stored but no
    // lifecycle call is made.
    if (!awoken_ || destroying_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        World::Get().ActivateComponent(this);
    else if (enabledCalled_) {
        // Cleared before the call, so code run from OnDisable already finds the OnEnable/OnDisable
        // pair closed.
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().scheduler().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    World::Get().scheduler().Stop(handle);
}
void Component::StopAllRoutines() {
    World::Get().scheduler().StopAll(this);
}
RoutineHandle Component::Invoke(float delaySeconds, std::function<void()> call) {
    return World::Get().scheduler().Delay(this, delaySeconds, false, std::move(call));
}
RoutineHandle Component::InvokeRealtime(float delaySeconds, std::function<void()> call) {
    return World::Get().scheduler().Delay(this, delaySeconds, true, std::move(call));
}

}  // namespace bm
