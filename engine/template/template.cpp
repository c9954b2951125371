/*
 * Turns template and scene JSON into game objects. Templates::Load parses a file through a cache;
 * a TemplateInstantiator then builds the tree into a vector that owns the objects, fills component
 * fields and queues references, which are resolved once the tree is complete. The world adopts the
 * objects after that succeeds; on refusal the vector destroys them and one error is logged. An
 * included template gets its own instantiator, so its references start at its own root. Scenes add
 * a further pass for references between roots.
 */
#include "engine/template/template.h"

#include <map>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"

namespace bm {

namespace {
// The transparent std::less<> lets Load search with a string_view. Entries are shared pointers, so
// clearing the cache does not free a template that a caller still holds.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}
// Extra object keys with their handlers: BuildObject accepts these names and ApplyHeader runs the
// handlers.
std::map<std::string, Templates::KeyHandler>& KeyHandlers() {
    static std::map<std::string, Templates::KeyHandler> handlers;
    return handlers;
}
}  // namespace

// Builds objects that are not yet in the world, so a refused template leaves no trace and
// runs no lifecycle call.
class TemplateInstantiator {
public:
    // The prefix is the entry's JSON path within its file, such as "/2" for a scene's third root,
    // so that error lines point to the right place.
    explicit TemplateInstantiator(std::string file, int depth = 0, std::string prefix = "",
                                  bool inScene = false)
        : file_(std::move(file)), depth_(depth), prefix_(std::move(prefix)), inScene_(inScene) {}

    // References wait for the whole tree, so a field may name an object written after it. Returns
    // null on refusal, with the reason in error(); objects already built stay in out for the
    // caller to destroy.
    GameObject* Build(const nlohmann::json& entry, std::vector<std::unique_ptr<GameObject>>& out) {
        GameObject* root = BuildObject(entry, prefix_, out);
        if (root && error_.empty()) ResolveReferences(root);
        // Nested instantiators have inScene_ false, so an included template cannot use such
        // references even when a scene includes it.
        if (!inScene_ && !sceneReferences_.empty())
            Fail(sceneReferences_.front().jsonPath, "@/ names a scene root; only scenes have them");
        return error_.empty() ? root : nullptr;
    }

    // References of a scene file that start at one of its roots ("@/Level/Ball"), resolved once
    // every root is built.
    bool ResolveSceneReferences(const std::vector<GameObject*>& roots) {
        for (auto& ref : sceneReferences_) {
            // "/Level/Ball:Body" loses its leading slash and splits at the colon into path
            // "Level/Ball" and type "Body"; the first slash then separates root "Level" from child
            // path "Ball". Without a slash the root itself is the target.
            std::string_view path = std::string_view(ref.path).substr(1), type;
            if (size_t colon = path.find(':'); colon != std::string_view::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
            size_t slash = path.find('/');
            std::string_view rootName = path.substr(0, slash);
            GameObject* target = nullptr;
            // Roots may share a name: the search goes on past a root that lacks the child path.
            for (GameObject* root : roots)
                if (root && root->name() == rootName) {
                    target = slash == std::string_view::npos
                                 ? root
                                 : root->FindChild(path.substr(slash + 1));
                    if (target) break;
                }
            if (!target) return Fail(ref.jsonPath, "no object at @" + ref.path), false;
            if (!type.empty() && !ComponentRegistry::Find(type))
                return Fail(ref.jsonPath, "unknown component type " + std::string(type)), false;
            if (!ref.bind(target, type))
                return Fail(ref.jsonPath, "@" + ref.path + " lacks the component this field needs"),
                       false;
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Keeps the first error, the one nearest the cause; later calls change nothing. An empty path
    // is shown as "/", the root of the file.
    void Fail(const std::string& path, const std::string& message) {
        if (error_.empty()) error_ = file_ + ": " + (path.empty() ? "/" : path) + ": " + message;
    }

    // The returned pointer stays valid while out grows, since the vector moves its unique_ptrs and
    // not the objects.
    static GameObject* NewObject(std::vector<std::unique_ptr<GameObject>>& out) {
        out.push_back(std::unique_ptr<GameObject>(new GameObject("GameObject")));
        return out.back().get();
    }

    // Sets both directions of the link; the child goes last, so siblings keep the order of the
    // file.
    static void Link(GameObject* child, GameObject* parent) {
        if (!parent) return;
        child->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&child->transform_);
    }

    // Touches just the properties whose keys are present. On an object that came from an included
    // template, the others keep the values that template gave.
    bool ApplyHeader(GameObject& o, const nlohmann::json& e, const std::string& p) {
        if (auto it = e.find("name"); it != e.end()) {
            if (!it->is_string()) return Fail(p + "/name", "expected a text"), false;
            o.name_ = it->get<std::string>();
        }
        if (auto it = e.find("tag"); it != e.end()) {
            if (!it->is_string()) return Fail(p + "/tag", "expected a text"), false;
            o.tag_ = it->get<std::string>();
        }
        if (auto it = e.find("layer"); it != e.end()) {
            // -1 marks a value that could not be read. A fraction or a float such as 2.0, an
            // integer too large for int and any other JSON type keep it and fail the range check
            // below.
            int layer = -1;
            if (it->is_number_integer()) {
                if (!TemplateInt(*it, layer).empty()) layer = -1;
            } else if (it->is_string()) {
                layer = Layers::NameToLayer(it->get<std::string>());
            }
            if (layer < 0 || layer >= Layers::kCount)
                return Fail(p + "/layer", "expected a layer number or name"), false;
            o.layer_ = layer;
        }
        if (auto it = e.find("active"); it != e.end()) {
            if (!it->is_boolean()) return Fail(p + "/active", "expected true or false"), false;
            o.activeSelf_ = it->get<bool>();
        }
        if (auto it = e.find("transform"); it != e.end())
            if (!ApplyTransform(o, *it, p + "/transform")) return false;
        // Handlers run in the map's key order, not in the order of the file, after the transform
        // is set and before this entry's components are added.
        for (auto& [key, handler] : KeyHandlers()) {
            auto it = e.find(key);
            if (it == e.end()) continue;
            std::string message = handler(o, *it);
            if (!message.empty()) return Fail(p + "/" + key, message), false;
        }
        return true;
    }

    // Starts from the transform's current values, so omitted fields keep them, including those set
    // by an included template. The transform is written at the end, once each field has passed, so
    // a refused one is never half applied.
    bool ApplyTransform(GameObject& o, const nlohmann::json& t, const std::string& p) {
        if (!t.is_object()) return Fail(p, "expected an object"), false;
        std::vector<PendingReference> none;
        FieldReader r(t, p, none);
        Vec3 position = o.transform_.localPosition(), scale = o.transform_.localScale();
        float rotation = o.transform_.localRotation();
        r("position", position)("rotation", rotation);
        if (auto it = t.find("scale"); it != t.end() && it->is_number()) {
            float s = 0;
            if (std::string message = TemplateFloat(*it, s); !message.empty())
                return Fail(p + "/scale", message), false;
            // A single number scales x and y and leaves z at 1: 2 gives (2, 2, 1).
            scale = {s, s, 1};
            // The reader r has not declared "scale" in this branch and would report it as unknown,
            // so the name check runs on a copy without that key.
            nlohmann::json rest = t;
            rest.erase("scale");
            FieldReader check(rest, p, none);
            check("position", position)("rotation", rotation);
            if (auto unknown = check.UnknownNames(); !unknown.empty())
                return Fail(p + "/" + unknown[0], "unknown field"), false;
        } else {
            r("scale", scale);
            if (auto unknown = r.UnknownNames(); !unknown.empty())
                return Fail(p + "/" + unknown[0], "unknown field"), false;
        }
        if (!r.ok()) return Fail(r.errorPath(), r.error()), false;
        o.transform_.SetLocalPosition(position);
        o.transform_.SetLocalRotation(rotation);
        o.transform_.SetLocalScale(scale);
        return true;
    }

    // Creates the object, or takes the root of an included template, then applies the header,
    // components and children in that order. An include is thus a base to build on: header values
    // override it, while components and children are added to those it has.
    GameObject* BuildObject(const nlohmann::json& e, const std::string& p,
                            std::vector<std::unique_ptr<GameObject>>& out) {
        if (!e.is_object()) return Fail(p, "expected an object"), nullptr;
        // A misspelt key refuses the template instead of being silently ignored.
        for (auto it = e.begin(); it != e.end(); ++it) {
            static const char* known[] = {"name",      "tag",        "layer",    "active",
                                          "transform", "components", "children", "template"};
            bool ok =
                std::find_if(std::begin(known), std::end(known),
                             [&](const char* k) { return it.key() == k; }) != std::end(known) ||
                KeyHandlers().count(it.key());
            if (!ok) return Fail(p + "/" + it.key(), "unknown key"), nullptr;
        }
        GameObject* o = nullptr;
        if (auto it = e.find("template"); it != e.end()) {
            o = BuildInclude(*it, p + "/template", out);
            if (!o) return nullptr;
        } else {
            o = NewObject(out);
        }
        if (!ApplyHeader(*o, e, p)) return nullptr;
        if (auto it = e.find("components"); it != e.end()) {
            if (!it->is_array()) return Fail(p + "/components", "expected a list"), nullptr;
            for (size_t i = 0; i < it->size(); ++i)
                if (!BuildComponent(*o, (*it)[i], p + "/components/" + std::to_string(i)))
                    return nullptr;
        }
        if (auto it = e.find("children"); it != e.end()) {
            if (!it->is_array()) return Fail(p + "/children", "expected a list"), nullptr;
            for (size_t i = 0; i < it->size(); ++i) {
                // The child's subtree is complete before it is linked. Parents enter out ahead of
                // their children, because each object is created before the recursion.
                GameObject* child =
                    BuildObject((*it)[i], p + "/children/" + std::to_string(i), out);
                if (!child) return nullptr;
                Link(child, o);
            }
        }
        return o;
    }

    GameObject* BuildInclude(const nlohmann::json& ref, const std::string& p,
                             std::vector<std::unique_ptr<GameObject>>& out) {
        if (!ref.is_string()) return Fail(p, "expected a template path"), nullptr;
        // Stops a template that includes itself, directly or through others. The outermost file
        // has depth 0; one at depth 17 is still built, but an include inside it is refused.
        if (depth_ > 16) return Fail(p, "templates include each other too deeply"), nullptr;
        // Checked first so that the refusal is the only line logged.
        bool exists = Resources::Exists(ref.get<std::string>(), {".json"});
        auto inner = exists ? Templates::Load(ref.get<std::string>()) : nullptr;
        if (!inner) return Fail(p, "template not found: " + ref.get<std::string>()), nullptr;
        // Shares out, so the caller owns the inner objects too, but keeps its own references and
        // error. Build resolves the inner references here, before the outer entry adds anything to
        // the object.
        TemplateInstantiator nested(inner->path, depth_ + 1);
        GameObject* o = nested.Build(inner->root, out);
        if (!o) {
            // The inner file's own error line is the useful one.
            error_ = nested.error();
            return nullptr;
        }
        return o;
    }

    bool BuildComponent(GameObject& o, const nlohmann::json& e, const std::string& p) {
        if (!e.is_object()) return Fail(p, "expected an object"), false;
        auto type = e.find("type");
        if (type == e.end() || !type->is_string())
            return Fail(p + "/type", "missing component type"), false;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type->get<std::string>());
        if (!entry)
            return Fail(p + "/type", "unknown component type " + type->get<std::string>()), false;
        std::unique_ptr<Component> c = entry->make();
        // The reader queues references that point into the component's fields. The component stays
        // at its heap address when its unique_ptr moves, but its reference fields must not be
        // relocated, for example by resizing a list, before ResolveReferences has run.
        FieldReader reader(e, p, references_);
        c->Fields(reader);
        if (!reader.ok()) return Fail(reader.errorPath(), reader.error()), false;
        // Asked after Fields has run, since a name counts as known once the component has declared
        // it.
        if (auto unknown = reader.UnknownNames(); !unknown.empty())
            return Fail(p + "/" + unknown[0], "unknown field of " + entry->name), false;
        o.Attach(std::move(c));
        return true;
    }

    // Binds each queued reference from this template's root. Stops at the first failure, which
    // Build then sees in error_.
    void ResolveReferences(GameObject* root) {
        for (auto& ref : references_) {
            // A leading slash names a scene root that may not be built yet, so the reference is
            // set aside for ResolveSceneReferences.
            if (!ref.path.empty() && ref.path[0] == '/') {
                sceneReferences_.push_back(ref);
                continue;
            }
            std::string_view path = ref.path, type;
            if (size_t colon = path.find(':'); colon != std::string_view::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
            // Both "@." and "@" with nothing before the colon mean the root itself.
            if (path == ".") path = "";
            GameObject* target = path.empty() ? root : root->FindChild(path);
            if (!target) return Fail(ref.jsonPath, "no object at @" + ref.path);
            // Tells a mistyped component type apart from a registered one that the object merely
            // lacks.
            if (!type.empty() && !ComponentRegistry::Find(type))
                return Fail(ref.jsonPath, "unknown component type " + std::string(type));
            if (!ref.bind(target, type))
                return Fail(ref.jsonPath, "@" + ref.path + " lacks the component this field needs");
        }
    }

    std::string file_;
    int depth_;
    std::string prefix_;
    bool inScene_;
    std::vector<PendingReference> references_;
    std::vector<PendingReference> sceneReferences_;
    std::string error_;
};

// A failed load is not cached, so a later call tries the file again. A successful one is returned
// until ClearCache, even if the file changes meanwhile.
std::shared_ptr<const Template> Templates::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    auto t = std::make_shared<Template>(Template{std::string(path), std::move(*json)});
    cache.emplace(std::string(path), t);
    return t;
}

void Templates::ClearCache() {
    Cache().clear();
}

GameObject* Templates::Instantiate(const Template& t, Transform* parent) {
    // Owns the objects until the world adopts them; returning early destroys whatever was built.
    std::vector<std::unique_ptr<GameObject>> built;
    TemplateInstantiator builder(t.path);
    GameObject* root = builder.Build(t.root, built);
    if (!root) {
        Log::Error("template refused: " + builder.error());
        return nullptr;
    }
    return World::Get().Adopt(std::move(built), root, parent);
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto t = Load(path);
    return t ? Instantiate(*t, parent) : nullptr;
}

// Registering a key again replaces its handler. The handler returns an error message, empty on
// success, and a message refuses the template. Register before building templates that use the
// key, or BuildObject rejects it.
void Templates::RegisterObjectKey(std::string key, KeyHandler handler) {
    KeyHandlers()[std::move(key)] = std::move(handler);
}

bool Templates::InstantiateScene(const Template& t) {
    // A scene file is a list of root objects (or one root object), loaded all or nothing.
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> roots;
    // Builders outlive their Build call because they hold the "@/" references, which can be bound
    // once all roots exist.
    std::vector<std::unique_ptr<TemplateInstantiator>> builders;
    auto buildOne = [&](const nlohmann::json& entry, const std::string& prefix) {
        auto& builder =
            builders.emplace_back(std::make_unique<TemplateInstantiator>(t.path, 0, prefix, true));
        GameObject* root = builder->Build(entry, built);
        if (!root) Log::Error("template refused: " + builder->error());
        roots.push_back(root);
        return root != nullptr;
    };
    if (t.root.is_array()) {
        for (size_t i = 0; i < t.root.size(); ++i)
            if (!buildOne(t.root[i], "/" + std::to_string(i))) return false;
    } else if (!buildOne(t.root, "")) {
        return false;
    }
    // Runs before the first Adopt, so a bad reference in any root refuses the scene while the
    // world is still unchanged.
    for (auto& builder : builders)
        if (!builder->ResolveSceneReferences(roots)) {
            Log::Error("template refused: " + builder->error());
            return false;
        }
    // Every root joins the world first, then they wake in file order: a component's Awake
    // can find objects of roots written after it, as in any loaded scene.
    for (GameObject* root : roots) {
        std::vector<std::unique_ptr<GameObject>> mine;
        // Picks this root's objects out of the shared list by following the parent links. Those
        // taken by earlier roots have left null pointers behind, hence the test of o.
        for (auto& o : built)
            if (o && o->transform().root() == &root->transform()) mine.push_back(std::move(o));
        World::Get().Adopt(std::move(mine), root, nullptr, false);
    }
    World::Get().ActivateScene(roots);
    return true;
}

// Gives the world two functions: one tells whether a scene's file exists, the other loads and
// builds it. A scene named "Main" is the resource "Scenes/Main". The second returns false when the
// file cannot be loaded or the scene is refused.
void Templates::InstallSceneLoader() {
    World::Get().SetSceneLoader(
        [](const std::string& name) { return Resources::Exists("Scenes/" + name, {".json"}); },
        [](const std::string& name) {
            auto t = Load("Scenes/" + name);
            return t && InstantiateScene(*t);
        });
}

}  // namespace bm
