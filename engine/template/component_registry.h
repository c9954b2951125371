#pragma once
// Component types by the names templates write, so that "type": "Button" makes a Button.
// Registration is explicit (each module has a Register function called at start-up), never a
// static initialiser whose order across files is undefined.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace bm {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<bool(const Component&)> is;
    };

    template <class T>
    static void Register(std::string name) {
        Entry e{name, [] { return std::make_unique<T>(); },
                [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
        Table().byType[std::type_index(typeid(T))] = name;
        Table().byName[name] = std::move(e);
    }

    static const Entry* Find(std::string_view name);
    // The name of the most derived registered type, or the C++ type name when unregistered.
    static std::string NameOf(const Component& component);

private:
    struct Tables {
        std::unordered_map<std::string, Entry> byName;
        std::unordered_map<std::type_index, std::string> byType;
    };
    static Tables& Table();
};

}  // namespace bm
