#pragma once
// Owns every live object and runs the frame: fixed steps, Update, routines, LateUpdate, deferred
// destroys and scene changes, with engine systems (physics, UI, tweens, rendering) hooked between.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"

namespace bm {

// A part of the engine that runs beside the components at fixed places in the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}   // after the components' FixedUpdate
    virtual void PreUpdate() {}   // before Update: input routing
    virtual void PostUpdate() {}  // after Update and the routines: tweens, animators
    virtual void LateUpdate() {}  // after the components' LateUpdate
    virtual void Render() {}      // only on frames that are drawn
    // The old scene is gone and the next one not yet built.
    virtual void SceneUnloaded() {}
    // Something still moving on its own (a tween, an awake body): the next frame must come.
    virtual bool Busy() const { return false; }
};

class World {
public:
    static World& Get();

    // Destroys every object (with their OnDisable and OnDestroy), drops routines, systems and
    // the pending scene, and restarts the clock: a clean slate for the next run or test.
    void Reset();

    // One frame of unscaledDelta seconds of real time.
    void Tick(float unscaledDelta, bool render = false);

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Deferred to the end of the frame (or after delay seconds of game time).
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    // Immediately, with the lifecycle calls; for teardown paths that cannot wait.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    // True from Destroy until the frame's end for the object, its parents or (for a component)
    // the component itself: callers that deliver events skip what is already on its way out.
    bool IsDestroyPending(const GameObject* object) const;
    bool IsDestroyPending(const Component* component) const;
    bool HasPendingDestroys() const {
        return !destroyQueue_.empty() || !componentDestroyQueue_.empty();
    }

    // Scenes: the load happens between frames; the old scene's objects are destroyed, the ones
    // kept with DontDestroyOnLoad survive.
    using SceneLoaderFn = std::function<bool(const std::string& name)>;
    using SceneExistsFn = std::function<bool(const std::string& name)>;
    void SetSceneLoader(SceneExistsFn exists, SceneLoaderFn loader);
    bool SceneExists(const std::string& name) const;
    void LoadScene(const std::string& name);
    // Loads at once; for start-up, before the first frame.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    // Scenes loaded so far (a reload of the same scene counts): lets a waiter see its load done.
    long sceneLoadCount() const { return sceneLoads_; }
    void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

    void SetApplicationPaused(bool paused);

    // Idle: nothing moves by itself, so the frame loop may wait for input or the next due
    // timer. A component whose Update changes what is shown without a tween, animator, body
    // or timer calls KeepTicking on each such frame.
    bool Idle() const;
    void KeepTicking() { keepTicking_ = true; }
    // Real seconds until the next routine or delayed call is due (0: on the next frame).
    double SecondsUntilDue() const { return scheduler_.SecondsUntilDue(); }

    Scheduler& scheduler() { return scheduler_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Used by GameObject and the template instantiator.
    // With activate false the objects join asleep; ActivateScene wakes a scene's roots together.
    GameObject* Adopt(std::vector<std::unique_ptr<GameObject>> built, GameObject* root,
                      Transform* parent, bool activate = true);
    void ActivateScene(const std::vector<GameObject*>& roots);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void OnRootChanged(GameObject* object, bool wasRoot, bool willBeRoot);

private:
    World() = default;
    void RunPendingStarts();
    void ProcessDestroys();
    void ProcessSceneLoad();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void Unregister(Component* c);
    void CompactUpdateList();
    template <class F>
    void ForEachStarted(F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<GameObject>> destroyQueue_;
    std::vector<Weak<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Scheduler scheduler_;
    double fixedAccumulator_ = 0;
    bool keepTicking_ = false;
    bool keptTicking_ = false;
    std::string activeScene_;
    long sceneLoads_ = 0;
    std::string pendingScene_;
    SceneExistsFn sceneExists_;
    SceneLoaderFn sceneLoader_;
    std::vector<std::function<void(const std::string&)>> sceneLoaded_;
    struct DelayedDestroy {
        Weak<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
};

// Free helpers in the spelling the game code uses.
inline void Destroy(GameObject* object, float delay = 0) {
    World::Get().Destroy(object, delay);
}
inline void Destroy(Component* component) {
    World::Get().Destroy(component);
}
inline void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}

}  // namespace bm
