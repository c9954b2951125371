/*
 * Owns the game objects and drives them frame by frame. Adopt takes built objects in,
 * ActivateComponent wakes their components, and Tick runs starts, fixed steps, updates, the
 * scheduler, destruction, rendering and a pending scene load in that order. Destroy and LoadScene
 * record requests that Tick carries out after its update passes. Callbacks can change the world
 * while it is being walked, so queues are swapped out before use and emptied update slots stay
 * null until CompactUpdateList.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bm {

World& World::Get() {
    static World world;
    return world;
}

void World::Reset() {
    pendingScene_.clear();
    // Persistent objects go too: a reset is a new process as far as the scene is concerned.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots)
        if (root->IsAlive()) DestroyNow(root);
    ProcessDestroys();
    objects_.clear();
    roots_.clear();
    updateList_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
    scheduler_.Clear();
    systems_.clear();
    sceneLoaded_.clear();
    activeScene_.clear();
    sceneLoads_ = 0;
    fixedAccumulator_ = 0;
    Time::Reset();
}

GameObject* World::Adopt(std::vector<std::unique_ptr<GameObject>> built, GameObject* root,
                         Transform* parent, bool activate) {
    for (auto& o : built) {
        o->inWorld_ = true;
        o->worldIndex_ = static_cast<int>(objects_.size());
        objects_.push_back(std::move(o));
    }
    // Everything below the root was linked while building; only the root joins the scene here.
    root->activeInHierarchy_ = false;
    root->PropagateActive(false);
    // Linked directly, not through SetParent, so the local position, rotation and scale stay as
    // built.
    if (parent) {
        root->transform_.parent_ = parent;
        parent->children_.push_back(&root->transform_);
    } else {
        roots_.push_back(root);
    }
    // The root was just marked inactive, hence false as its former state. Without activate nothing
    // wakes here, and ActivateScene can do it later for a whole scene.
    if (activate) root->OnHierarchyActiveMaybeChanged(false);
    return root;
}

void World::ActivateScene(const std::vector<GameObject*>& roots) {
    // All flags first, so that every object of the scene can be found from any Awake.
    for (GameObject* root : roots) root->PropagateActive(true);
    for (GameObject* root : roots)
        if (root->IsAlive()) root->WakeAsSceneRoot();
}

void World::OnRootChanged(GameObject* object, bool wasRoot, bool willBeRoot) {
    if (wasRoot == willBeRoot) return;
    if (wasRoot) {
        std::erase(roots_, object);
        // LoadSceneNow looks for persistence on roots alone, so a root that becomes a child loses
        // the flag and shares the fate of its new root.
        object->persistent_ = false;
    } else {
        roots_.push_back(object);
    }
}

void World::ActivateComponent(Component* c) {
    GameObject* o = c->gameObject_;
    if (c->destroying_ || !o->activeInHierarchy_) return;
    if (!c->awoken_) {
        // Set before the call, so a nested activation from Awake does not run it twice. A disabled
        // component on an active object still gets Awake.
        c->awoken_ = true;
        c->updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(c);
        c->Awake();
        if (!c->IsAlive() || c->destroying_ || !o->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        // A component turned off and on before its Start is queued twice; started_ makes
        // RunPendingStarts skip the second entry.
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void World::DeactivateComponent(Component* c) {
    // Raised even when OnEnable never ran, so an epoch noted before this call no longer matches.
    ++c->activationEpoch_;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void World::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Weak<Component>> batch;
        // Start may activate more components. They land in the emptied queue and form the next
        // batch.
        batch.swap(pendingStart_);
        for (auto& weak : batch) {
            Component* c = weak.Get();
            // A disabled component is dropped from the queue; enabling it again queues it anew
            // through ActivateComponent.
            if (!c || c->started_ || !c->enabledCalled_ || c->destroying_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

template <class F>
void World::ForEachStarted(F&& f) {
    // Components added during this pass wait for the next one.
    size_t count = updateList_.size();
    // By index, since a callback may grow and reallocate updateList_. Unregister nulls a slot
    // instead of erasing it, so positions hold during the pass.
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_ && c->enabledCalled_ && !c->destroying_) f(c);
    }
}

bool World::Idle() const {
    if (keptTicking_ || keepTicking_ || !pendingScene_.empty() || !pendingStart_.empty() ||
        HasPendingDestroys() || !delayedDestroys_.empty())
        return false;
    for (auto& s : systems_)
        if (s->Busy()) return false;
    return true;
}

void World::Tick(float unscaledDelta, bool render) {
    ++Time::frameCount_;
    keptTicking_ = false;
    // Unscaled time takes the full delta, while game time is cut and scaled: a stall of 1 second
    // at scale 0.5 adds 1 to unscaledTime_ and about 0.167 to time_.
    float clamped = std::min(unscaledDelta, Time::kMaximumDeltaTime);
    Time::unscaledDeltaTime_ = unscaledDelta;
    Time::unscaledTime_ += unscaledDelta;
    Time::deltaTime_ = clamped * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    RunPendingStarts();
    fixedAccumulator_ += Time::deltaTime_;
    // Runs the whole steps that have accumulated and carries the rest over: 0.167 from an empty
    // accumulator gives 8 steps and leaves about 0.007. The tolerance lets a sum that rounding
    // left just short still count. At time scale 0 nothing is added, so fixed steps stop while
    // Update goes on.
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::fixedTime_ += Time::kFixedDeltaTime;
        // While this is set, Time::deltaTime() and Time::time() answer with the fixed step and the
        // fixed clock.
        Time::inFixedStep_ = true;
        RunPendingStarts();
        ForEachStarted([](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep();
        Time::inFixedStep_ = false;
    }

    RunPendingStarts();
    for (auto& s : systems_) s->PreUpdate();
    ForEachStarted([](Component* c) { c->Update(); });
    scheduler_.Step();
    for (auto& s : systems_) s->PostUpdate();
    ForEachStarted([](Component* c) { c->LateUpdate(); });
    for (auto& s : systems_) s->LateUpdate();

    // Delays run on scaled time and stand still at scale 0. Due objects pass through destroyQueue_
    // and are gone before Render.
    for (auto& d : delayedDestroys_)
        if (d.at <= Time::time_ && d.object) Destroy(d.object.Get());
    std::erase_if(delayedDestroys_,
                  [](const DelayedDestroy& d) { return !d.object || d.at <= Time::time_; });
    ProcessDestroys();
    if (render)
        for (auto& s : systems_) s->Render();
    ProcessSceneLoad();
    CompactUpdateList();
    // Carries a request made in this frame over, so Idle stays false until the next Tick.
    keptTicking_ = keepTicking_;
    keepTicking_ = false;
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object, Time::time_ + delay});
        return;
    }
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
    if (component && component->IsAlive()) componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(object);
}

bool World::IsDestroyPending(const GameObject* object) const {
    // Asked for every contact call: the common case, nothing queued, is quick.
    if (destroyQueue_.empty()) return object->isDestroying();
    // A queued ancestor counts too, since DestroyNow takes the whole subtree.
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o->isDestroying()) return true;
        for (auto& queued : destroyQueue_)
            if (queued.Get() == o) return true;
    }
    return false;
}

bool World::IsDestroyPending(const Component* component) const {
    if (componentDestroyQueue_.empty()) return IsDestroyPending(component->gameObject());
    for (auto& queued : componentDestroyQueue_)
        if (queued.Get() == component) return true;
    return IsDestroyPending(component->gameObject());
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform().root()->gameObject();
    root->persistent_ = true;
}

void World::ProcessDestroys() {
    // Loops because OnDisable and OnDestroy can queue more; swapping each batch out keeps
    // additions from disturbing the walk.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Weak<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& weak : components)
            if (Component* c = weak.Get()) DestroyComponentNow(c);
        std::vector<Weak<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& weak : objects)
            if (GameObject* o = weak.Get()) DestroyNow(o);
    }
}

void World::Unregister(Component* c) {
    if (c->updateIndex_ >= 0 && c->updateIndex_ < static_cast<int>(updateList_.size()) &&
        updateList_[c->updateIndex_] == c) {
        updateList_[c->updateIndex_] = nullptr;
        updateListDirty_ = true;
    }
    c->updateIndex_ = -1;
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* o = c->gameObject_;
    ++c->activationEpoch_;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    c->destroying_ = true;
    if (c->awoken_) c->OnDestroy();
    Unregister(c);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyNow(GameObject* object) {
    if (object->destroying_) return;
    std::vector<GameObject*> subtree;
    {
        bool self = object->activeSelf_;
        object->activeSelf_ = true;
        std::vector<GameObject*> all;
        // Every descendant, active or not, goes with the object.
        std::vector<GameObject*> stack{object};
        // Children are pushed in reverse, so siblings come out in order and parents precede
        // children: A with children B and C, and D under B, gives A, B, D, C.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            subtree.push_back(o);
            auto& kids = o->transform_.children_;
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->owner_);
        }
        object->activeSelf_ = self;
    }
    // The whole subtree is marked before its callbacks run, so IsDestroyPending already holds for
    // each object in it.
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            ++c->activationEpoch_;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroying_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    // Unlink and free, deepest first.
    Transform& t = object->transform_;
    if (t.parent_)
        t.DetachFromParent();
    else
        std::erase(roots_, object);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) Unregister(c.get());
        o->transform_.children_.clear();
        o->MarkDestroyed();
        int index = o->worldIndex_;
        if (index >= 0 && index < static_cast<int>(objects_.size()) && objects_[index].get() == o) {
            // Swap-remove keeps removal cheap; the moved object learns its new slot.
            std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
            // Removing slot 1 of 5 moves slot 4 into it. doomed frees the object at the end of
            // this block, once objects_ is in order again.
            if (index != static_cast<int>(objects_.size()) - 1) {
                objects_[index] = std::move(objects_.back());
                objects_[index]->worldIndex_ = index;
            }
            objects_.pop_back();
        }
    }
}

// Closes the gaps while keeping the order of the remaining components. It must not run during a
// pass over updateList_, which relies on fixed positions.
void World::CompactUpdateList() {
    if (!updateListDirty_) return;
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateIndex_ = static_cast<int>(i);
    updateListDirty_ = false;
}

void World::SetSceneLoader(SceneExistsFn exists, SceneLoaderFn loader) {
    sceneExists_ = std::move(exists);
    sceneLoader_ = std::move(loader);
}

bool World::SceneExists(const std::string& name) const {
    return sceneExists_ && sceneExists_(name);
}

// A later call before the load replaces the name. An unknown name is found out in LoadSceneNow,
// before anything is destroyed.
void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

void World::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
}

void World::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Cleared before loading, so a LoadScene called while the new scene wakes is kept for the next
    // Tick.
    pendingScene_.clear();
    LoadSceneNow(name);
}

bool World::LoadSceneNow(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("scene not found: " + name);
        return false;
    }
    std::vector<GameObject*> old;
    for (GameObject* root : roots_)
        if (!root->persistent_) old.push_back(root);
    for (GameObject* root : old)
        if (root->IsAlive()) DestroyNow(root);
    ProcessDestroys();
    CompactUpdateList();
    for (auto& s : systems_) s->SceneUnloaded();
    activeScene_ = name;
    bool ok = sceneLoader_(name);
    // Counted, and announced to the listeners, even when the loader reports failure. The listeners
    // are copied so that one may add another while running.
    ++sceneLoads_;
    for (auto& listener : std::vector(sceneLoaded_)) listener(name);
    return ok;
}

void World::SetApplicationPaused(bool paused) {
    // Unlike ForEachStarted, this also reaches enabled components whose Start is still to come.
    size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->enabledCalled_ && !c->destroying_) c->OnApplicationPause(paused);
    }
}

}  // namespace bm
