#pragma once
// Places the process-wide objects (the transition helper among them) once: the first loader to
// wake makes a copy of each of its templates, kept across scene loads; later ones do nothing.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bm {

class DontDestroyLoader : public Component {
public:
    std::vector<std::string> prefabs;

    static inline bool isLoaded = false;

    void Fields(FieldReader& f) override;
    void Awake() override;
};

}  // namespace bm
