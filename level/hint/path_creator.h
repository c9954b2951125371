#pragma once
// A scene component that owns one hint path.

#include "engine/core/component.h"
#include "level/hint/path_info.h"

namespace bm {

class PathCreator : public Component {
public:
    PathInfo pathInfo;

    // "pathInfo": {"points": [[x, y], ...], "isClosed": false, "autoSetControlPoints": false}
    void Fields(FieldReader& f) override;
};

}  // namespace bm
