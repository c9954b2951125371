/*
 * Binds event fields to component methods named in templates. Registration fills one table keyed
 * "Type.Method"; ListReader returns a parser that checks each item against that table at once,
 * then queues a reference whose callback finds the live component when the template is resolved.
 */
#include "engine/template/method_bindings.h"

namespace bm {

std::unordered_map<std::string, MethodBindings::Method>& MethodBindings::Table() {
    static std::unordered_map<std::string, Method> table;
    return table;
}

// Registering the same key again replaces the method in place. Elements of an unordered_map do not
// move on rehash, so Method pointers kept in a Bound stay valid as the table grows.
void MethodBindings::Add(const std::string& type, const std::string& name, std::type_index argument,
                         std::function<void(Component&, const void*)> call) {
    std::string key = type + "." + name;
    Table()[key] = Method{key, argument, std::move(call)};
}

const MethodBindings::Method* MethodBindings::Find(std::string_view type, std::string_view name) {
    auto it = Table().find(std::string(type) + "." + std::string(name));
    return it == Table().end() ? nullptr : &it->second;
}

// The add callback runs after the parser has returned, during reference resolution, so whatever it
// captures must still be alive then.
FieldReader::CustomParser MethodBindings::ListReader(std::type_index argument,
                                                     std::function<void(const Bound&)> add) {
    return [argument, add](const nlohmann::json& value, const std::string& jsonPath,
                           std::vector<PendingReference>& references) -> std::string {
        if (!value.is_array()) return "expected a list of \"@path:Type.Method\"";
        for (size_t i = 0; i < value.size(); ++i) {
            const nlohmann::json& item = value[i];
            std::string where = "item " + std::to_string(i) + ": ";
            if (!item.is_string()) return where + "expected \"@path:Type.Method\"";
            std::string text = item.get<std::string>();
            size_t colon = text.find(':');
            size_t dot = text.rfind('.');
            // For "@:Shop.Close" colon is 1 and dot is 6, giving an empty path, type "Shop" and
            // method "Close". A dot below colon + 2 would mean an empty type, and a dot at the end
            // an empty method name.
            if (text.size() < 2 || text[0] != '@' || colon == std::string::npos ||
                dot == std::string::npos || dot < colon + 2 || dot + 1 >= text.size())
                return where + "expected \"@path:Type.Method\", not \"" + text + "\"";
            std::string path = text.substr(1, colon - 1);
            std::string type = text.substr(colon + 1, dot - colon - 1);
            std::string name = text.substr(dot + 1);
            const Method* method = Find(type, name);
            if (!method) return where + "no bindable method " + type + "." + name;
            // A method without an argument fits any event; its wrapper ignores the pointer it is
            // given.
            if (method->argument != typeid(void) && method->argument != argument)
                return where + type + "." + name + " takes an argument this event does not give";
            references.push_back(
                {path + ":" + type, jsonPath + "/" + std::to_string(i),
                 [add, method](GameObject* object, std::string_view componentType) {
                     // Takes the first component whose type name matches exactly.
                     for (auto& c : object->components())
                         if (c->TypeName() == componentType) {
                             add(Bound{c.get(), method});
                             return true;
                         }
                     return false;
                 }});
        }
        return "";
    };
}

}  // namespace bm
