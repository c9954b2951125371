#pragma once
// A hint zone: a trigger rectangle around a hint path on the layer "SensitiveZone". A finished
// stroke that crosses it is swapped for the path; the zone then goes, and the next one in the
// chain takes its turn.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "level/hint/path_creator.h"
#include "level/hint/path_placer.h"

namespace bm {

class SensitiveZone : public Component {
public:
    static constexpr const char* kTag = "SensitiveZone";
    static constexpr const char* kLayer = "SensitiveZone";
    static constexpr const char* kTemplate = "Prefabs/SensitiveZone";
    // Hint lines and zone outlines are sampled the same way whatever the placer's settings.
    static constexpr float kPathSpacing = 0.2f;
    static constexpr float kPathResolution = 2;
    // The next zone shows this long after the one before it was used.
    static constexpr float kNextZoneDelay = 0.1f;

    PathCreator* pathCreator() const { return pathCreator_.Get(); }
    void SetPathCreator(PathCreator* path) { pathCreator_ = path; }
    PathPlacer* pathPlacer() const { return pathPlacer_.Get(); }
    SensitiveZone* next() const { return next_.Get(); }
    void SetNext(SensitiveZone* zone) { next_ = zone; }
    bool useHint = false;

    // Takes the path and its placer and fits the zone's outline around the path.
    void SetPath(PathCreator* path, PathPlacer* placer);
    // Shows the zone: as dots, or on the easy levels as a hint line drawn at once.
    void RenderPath();
    // Removes the zone with its dots; the next zone shows a moment later.
    void DestroySelf();
    void OnDestroy() override;

private:
    Weak<PathCreator> pathCreator_;
    Weak<PathPlacer> pathPlacer_;
    Weak<SensitiveZone> next_;
};

}  // namespace bm
