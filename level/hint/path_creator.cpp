/*
 * Reads a hint path from a component's JSON and checks its shape on the way. The reader callback
 * answers with an error text, or with an empty string on success. Values are gathered in a local
 * PathInfo, which replaces the component's path only after every member has passed.
 */
#include "level/hint/path_creator.h"

#include "engine/template/field_reader.h"

namespace bm {

void PathCreator::Fields(FieldReader& f) {
    f.Custom("pathInfo",
             [this](const nlohmann::json& value, const std::string&,
                    std::vector<PendingReference>&) -> std::string {
                 if (!value.is_object()) return "pathInfo must be an object";
                 // Members left out of the JSON keep PathInfo's defaults, and an early error
                 // return leaves pathInfo as it was.
                 PathInfo info;
                 for (auto it = value.begin(); it != value.end(); ++it) {
                     const std::string& key = it.key();
                     if (key == "points") {
                         if (!it->is_array()) return "pathInfo.points must be a list of [x, y]";
                         for (const auto& p : *it) {
                             // Exactly two numbers are required, so [1, 2, 3] is refused.
                             if (!p.is_array() || p.size() != 2 || !p[0].is_number() ||
                                 !p[1].is_number())
                                 return "pathInfo.points must be a list of [x, y]";
                             info.points.push_back({p[0].get<float>(), p[1].get<float>()});
                         }
                     } else if (key == "isClosed" || key == "autoSetControlPoints") {
                         if (!it->is_boolean()) return "pathInfo." + key + " must be true or false";
                         (key == "isClosed" ? info.isClosed : info.autoSetControlPoints) =
                             it->get<bool>();
                     } else {
                         // Refusing unknown keys makes a misspelled member visible.
                         return "unknown member pathInfo." + key;
                     }
                 }
                 pathInfo = std::move(info);
                 return "";
             });
}

}  // namespace bm
