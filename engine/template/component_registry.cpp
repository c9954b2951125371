/*
 * Keeps two maps in one function-local static, built on first use: template name to factory entry,
 * and C++ type to template name.
 */
#include "engine/template/component_registry.h"

namespace bm {

ComponentRegistry::Tables& ComponentRegistry::Table() {
    static Tables tables;
    return tables;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().byName.find(std::string(name));
    return it == Table().byName.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid on the reference gives the object's dynamic type, not Component.
    auto it = Table().byType.find(std::type_index(typeid(component)));
    return it == Table().byType.end() ? typeid(component).name() : it->second;
}

}  // namespace bm
