/*
 * Creates game objects, searches the active hierarchy and carries changes of active state down to
 * components. A new object goes to the world, which owns it, and Attach then ties components to
 * it. A change of active state passes through OnHierarchyActiveMaybeChanged, which lists the
 * affected objects, updates the cached activeInHierarchy_ flags and then has RunActivation call
 * the world for their components. That order matters: callbacks run last and must find the flags
 * settled.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace bm {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Components go first so that nothing they touch in their destructors is half gone.
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    std::vector<std::unique_ptr<GameObject>> built;
    built.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // Taken before the vector is moved away, since Adopt wants both the list of new objects and
    // its root.
    GameObject* raw = built.back().get();
    return World::Get().Adopt(std::move(built), raw, nullptr);
}

namespace {
template <class Pred>
GameObject* FindDepthFirst(GameObject* o, const Pred& pred) {
    // An inactive or dying object hides its whole subtree. A parent is tested before its children,
    // so the match nearest the top of a branch wins over those beneath it.
    if (!o->activeInHierarchy() || o->isDestroying()) return nullptr;
    if (pred(o)) return o;
    for (Transform* child : o->transform().children())
        if (GameObject* hit = FindDepthFirst(child->gameObject(), pred)) return hit;
    return nullptr;
}
template <class Pred>
void CollectDepthFirst(GameObject* o, const Pred& pred, std::vector<GameObject*>& out) {
    if (!o->activeInHierarchy() || o->isDestroying()) return;
    if (pred(o)) out.push_back(o);
    for (Transform* child : o->transform().children())
        CollectDepthFirst(child->gameObject(), pred, out);
}
}  // namespace

// With a slash, "Canvas/Panel/Title" is split into the root name "Canvas" and the path
// "Panel/Title" below it. Without one, each root's tree is searched in turn for the bare name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* root : World::Get().roots()) {
            if (root->name() != rootName || !root->activeInHierarchy()) continue;
            GameObject* hit = root->FindChild(nameOrPath.substr(slash + 1));
            // Roots may share a name, so a missing or inactive hit moves on to the next root
            // instead of ending the search.
            if (hit && hit->activeInHierarchy()) return hit;
        }
        return nullptr;
    }
    for (GameObject* root : World::Get().roots())
        if (GameObject* hit =
                FindDepthFirst(root, [&](GameObject* o) { return o->name() == nameOrPath; }))
            return hit;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* root : World::Get().roots())
        if (GameObject* hit = FindDepthFirst(root, [&](GameObject* o) { return o->tag() == tag; }))
            return hit;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Get().roots())
        CollectDepthFirst(
            root, [&](GameObject* o) { return o->tag() == tag; }, out);
    return out;
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    // A path that resolves to this object itself counts as not found, as only descendants qualify.
    return t && t != &transform_ ? t->gameObject() : nullptr;
}

int GameObject::RootIndex() const {
    auto& roots = World::Get().roots();
    auto it = std::find(roots.begin(), roots.end(), this);
    // An object that is not a root also gives 0, the same as the first root, so the result has
    // meaning for roots only.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // The back pointer and the list entry are in place by now, so lifecycle calls made here can
    // already use them. An object outside the world or inactive gets no activation at this point.
    if (inWorld_ && activeInHierarchy_ && !destroying_) World::Get().ActivateComponent(c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnParentChanging(bool wasRoot, bool willBeRoot) {
    if (inWorld_) World::Get().OnRootChanged(this, wasRoot, willBeRoot);
}

void GameObject::PropagateActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_.children())
        child->gameObject()->PropagateActive(activeInHierarchy_);
}

// Parents come before children, and a child switched off by its own flag is left out with
// everything below it, since its state does not depend on this object. For A with children B (off)
// and C, the list is A, C.
void GameObject::CollectActivationOrder(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_.children())
        if (child->gameObject()->activeSelf_) child->gameObject()->CollectActivationOrder(out);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    GameObject* p = parent();
    bool nowActive = activeSelf_ && (p ? p->activeInHierarchy_ : true);
    // For example, switching an object on under an inactive parent: its own flag changes, but
    // nothing becomes active and no component is called.
    if (nowActive == wasActive) {
        activeInHierarchy_ = nowActive;
        return;
    }
    // Everything below that follows this object's state changes with it.
    std::vector<GameObject*> affected;
    if (nowActive) {
        activeSelf_ = true;
        CollectActivationOrder(affected);
    } else {
        bool self = activeSelf_;
        activeSelf_ = true;
        CollectActivationOrder(affected);
        activeSelf_ = self;
    }
    // Runs through the whole subtree before the first callback, so a callback that searches or
    // asks for activeInHierarchy does not meet a half-updated tree.
    PropagateActive(p ? p->activeInHierarchy_ : true);
    // An object still being built gets its flags but no lifecycle calls.
    if (!inWorld_) return;
    RunActivation(affected, nowActive);
}

void GameObject::WakeAsSceneRoot() {
    if (!activeSelf_ || !activeInHierarchy_) return;
    std::vector<GameObject*> affected;
    CollectActivationOrder(affected);
    RunActivation(affected, true);
}

void GameObject::RunActivation(const std::vector<GameObject*>& affected, bool nowActive) {
    World& world = World::Get();
    for (GameObject* o : affected) {
        // A callback on an earlier object in the list may have led to this one being destroyed.
        if (o->destroying_) continue;
        // Components added by these calls are activated by Attach itself.
        size_t count = o->components_.size();
        // Indexed, because a callback that attaches a component can reallocate the vector and
        // break iterators. The second bound covers a list that shrinks meanwhile.
        for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Checked again for each component: an earlier callback may have switched the object
            // off, and the rest must then not be activated.
            if (nowActive && o->activeInHierarchy_)
                world.ActivateComponent(c);
            else if (!nowActive)
                world.DeactivateComponent(c);
        }
    }
}

}  // namespace bm
