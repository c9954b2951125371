#pragma once
// Shows a hint path as a row of dots, one "Prefabs/DotElement" every spacing along it.

#include "engine/core/component.h"

namespace bm {

class GameObject;
class PathCreator;

class PathPlacer : public Component {
public:
    static constexpr const char* kDotTemplate = "Prefabs/DotElement";

    float spacing = 0.2f;
    float resolution = 2;

    void Fields(FieldReader& f) override;

    // The path's dots as children of parent, each scaled to half the spacing.
    void RenderPath(PathCreator* path, GameObject* parent);

    // The first active placer of the scene, or null.
    static PathPlacer* FindInScene();
};

}  // namespace bm
