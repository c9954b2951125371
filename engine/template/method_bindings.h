#pragma once
// Methods that templates may bind by name to events, such as a button's "onClick". A component
// type registers each bindable method once, beside its component registration:
//
//     ComponentRegistry::Register<ShopDialog>("ShopDialog");
//     MethodBindings::Register<ShopDialog>("ShopDialog", "OnCloseButtonClick",
//                                          &ShopDialog::OnCloseButtonClick);
//
// and a template names it "@path:Type.Method": "@:ShopDialog.OnCloseButtonClick" is that
// method of the ShopDialog on the template's root. A method takes no argument, or the one
// argument of the event it is bound to (a toggle's bool, a slider's float, a scroll view's Vec2);
// a name that is not registered, or an argument that does not fit, refuses the template.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"

namespace bm {

class MethodBindings {
public:
    struct Method {
        std::string name;  // "Type.Method", for log lines
        std::type_index argument = typeid(void);
        std::function<void(Component&, const void* argument)> call;
    };
    // A registered method and the live component it was bound to.
    struct Bound {
        Weak<Component> target;
        const Method* method = nullptr;
    };

    template <class T>
    static void Register(const std::string& type, const std::string& name, void (T::*method)()) {
        Add(type, name, typeid(void), [method](Component& c, const void*) {
            if (auto* t = dynamic_cast<T*>(&c)) (t->*method)();
        });
    }
    template <class T, class A>
    static void Register(const std::string& type, const std::string& name, void (T::*method)(A)) {
        using Arg = std::decay_t<A>;
        Add(type, name, typeid(Arg), [method](Component& c, const void* argument) {
            if (auto* t = dynamic_cast<T*>(&c)) (t->*method)(*static_cast<const Arg*>(argument));
        });
    }

    static const Method* Find(std::string_view type, std::string_view name);

    // Reads a field holding a list of "@path:Type.Method" for an event whose argument type is
    // `argument` (typeid(void) for none); each method is handed to add once the template is
    // complete.
    static FieldReader::CustomParser ListReader(std::type_index argument,
                                                std::function<void(const Bound&)> add);

private:
    static void Add(const std::string& type, const std::string& name, std::type_index argument,
                    std::function<void(Component&, const void*)> call);
    static std::unordered_map<std::string, Method>& Table();
};

}  // namespace bm
