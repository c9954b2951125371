/*
 * Keeps one shared list of layer names, where a name's index is its draw rank, and hands a
 * renderer's sorting fields to the field reader.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/template/field_reader.h"

namespace bm {
namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

// An undeclared name gives 0, the same as "Default"; with "A" then "B" declared, "B" gives 2.
int SortingLayers::Order(const std::string& name) {
    auto& names = LayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

// A repeated name is ignored, so ranks already given out never shift.
void SortingLayers::Declare(const std::string& name) {
    auto& names = LayerNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void Renderer::Fields(FieldReader& f) {
    f("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder);
}

}  // namespace bm
