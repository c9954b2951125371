#pragma once
// Base of every behaviour attached to a game object, with the lifecycle calls the world makes:
// Awake once when the object first becomes active, OnEnable, Start before the first update,
// FixedUpdate each fixed step, Update, LateUpdate, OnDisable, OnDestroy.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace bm {

class GameObject;
class Transform;
class FieldReader;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The registered type name, as templates and logs write it.
    std::string TypeName() const;

    // Serialized fields: a component names each one once here; templates fill them.
    virtual void Fields(FieldReader&) {}

    // Frame-stepped routine owned by this component: stopped, never resumed, once the component
    // is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // One delayed call, in scaled (game) time or in real time, owned like a routine.
    RoutineHandle Invoke(float delaySeconds, std::function<void()> call);
    RoutineHandle InvokeRealtime(float delaySeconds, std::function<void()> call);

    // Lifecycle, in the order the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Contacts, delivered after the physics step to every component of both objects.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

    // Bumped whenever the object leaves the active hierarchy; routines started before stop.
    unsigned activationEpoch() const { return activationEpoch_; }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    unsigned activationEpoch_ = 0;
    int updateIndex_ = -1;  // slot in the world's update list
};

}  // namespace bm
