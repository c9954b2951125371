#pragma once
// A scene component that owns one hint path.

#include "engine/core/component.h"
#include "level/hint/path_info.h"

namespace bm {

class PathCreator : public Component {
public:
    PathInfo pathInfo;
};

}  // namespace bm
