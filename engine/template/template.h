#pragma once
// Templates: one JSON format for scenes, dialogs and prefabs (see docs/templates.md), loaded by
// resource path and instantiated into live objects. A template that does not fit its components
// is refused as a whole with one log line naming the file and the place inside it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace bm {

struct Template {
    std::string path;  // resource path, for error lines
    nlohmann::json root;
};

class Templates {
public:
    // Cached by path; nothing (and a log line) when missing or not valid JSON.
    static std::shared_ptr<const Template> Load(std::string_view path);
    static void ClearCache();

    // Live objects from a template, under parent or at the scene root; null when refused.
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // A scene: a list of root objects (or one), refused as a whole.
    static bool InstantiateScene(const Template& t);

    // An extra key of an object entry handled by another module ("rect" by the UI); the handler
    // returns an error message, empty on success.
    using KeyHandler = std::function<std::string(GameObject&, const nlohmann::json&)>;
    static void RegisterObjectKey(std::string key, KeyHandler handler);

    // Scenes are templates under "Scenes/"; this makes the world load them.
    static void InstallSceneLoader();
};

}  // namespace bm
