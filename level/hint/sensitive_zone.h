#pragma once
// A hint zone: a trigger rectangle around a hint path on the layer "SensitiveZone". A finished
// stroke that crosses it is swapped for the path; the zone then goes, and the next one in the
// chain takes its turn.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "level/hint/path_creator.h"

namespace bm {

class SensitiveZone : public Component {
public:
    static constexpr const char* kTag = "SensitiveZone";
    static constexpr const char* kLayer = "SensitiveZone";

    PathCreator* pathCreator() const { return pathCreator_.Get(); }
    void SetPathCreator(PathCreator* path) { pathCreator_ = path; }
    SensitiveZone* next() const { return next_.Get(); }
    void SetNext(SensitiveZone* zone) { next_ = zone; }
    bool useHint = false;

    // Removes the zone with its dots.
    void DestroySelf();
    void OnDestroy() override;

private:
    Weak<PathCreator> pathCreator_;
    Weak<SensitiveZone> next_;
};

}  // namespace bm
