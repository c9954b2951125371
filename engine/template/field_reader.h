#pragma once
// Fills a component's serialized fields from its entry in a template. A component names each
// field once, in its Fields method:
//
//     void Fields(FieldReader& f) override {
//         f("speed", speed)("target", target);
//         f.Enum("mode", mode, {{"Normal", Mode::Normal}, {"Fast", Mode::Fast}});
//     }
//
// Supported: bool, int, float, double, string, Vec2, Vec3, Color, enums (by name, see Enum or
// EnumNames), std::vector of those, and references to objects or components of the same
// template written as paths ("@Panel/Title", "@Panel/Title:Text"), resolved after the whole
// template is built. Any wrong type, unknown name or dangling path refuses the template.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

// Specialise for an enum to let templates name its members:
//   template <> struct EnumNames<Mode> { static constexpr std::pair<const char*, Mode> kNames[]
//       = {{"Normal", Mode::Normal}}; };
template <class E>
struct EnumNames;

// A template number for a field of type int or float. Empty when it fits; otherwise why not:
// a value beyond the field's range would be undefined behaviour or reach physics as infinity.
std::string TemplateInt(const nlohmann::json& j, int& out);
std::string TemplateFloat(const nlohmann::json& j, float& out);

namespace detail {
template <class T>
struct IsWeak : std::false_type {};
template <class T>
struct IsWeak<Weak<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class E>
concept HasEnumNames = requires {
    EnumNames<E>::kNames;
};
}  // namespace detail

// A reference written in a template, waiting for the tree to be complete.
struct PendingReference {
    std::string path;      // without the leading '@'
    std::string jsonPath;  // where it was written, for the error line
    // Receives the object the path names; false when the object lacks what the field needs.
    std::function<bool(GameObject* object, std::string_view componentType)> bind;
};

class FieldReader {
public:
    FieldReader(const nlohmann::json& entry, std::string jsonPath,
                std::vector<PendingReference>& references)
        : entry_(entry), jsonPath_(std::move(jsonPath)), references_(references) {}

    template <class T>
    FieldReader& operator()(const char* name, T& value) {
        declared_.emplace_back(name);
        if (!error_.empty()) return *this;
        auto it = entry_.find(name);
        if (it == entry_.end()) return *this;
        Read(*it, value, jsonPath_ + "/" + name);
        return *this;
    }

    template <class E>
    FieldReader& Enum(const char* name, E& value,
                      std::initializer_list<std::pair<std::string_view, E>> names) {
        declared_.emplace_back(name);
        if (!error_.empty()) return *this;
        auto it = entry_.find(name);
        if (it == entry_.end()) return *this;
        ReadEnum(*it, value, names.begin(), names.end(), jsonPath_ + "/" + name);
        return *this;
    }

    // A field of a shape the reader has no type for (lists of bound methods, animator states):
    // parse gets the JSON value, where it was written and the template's reference list, and
    // returns an error message, empty when the value is good.
    using CustomParser =
        std::function<std::string(const nlohmann::json& value, const std::string& jsonPath,
                                  std::vector<PendingReference>& references)>;
    FieldReader& Custom(const char* name, const CustomParser& parse) {
        declared_.emplace_back(name);
        if (!error_.empty()) return *this;
        auto it = entry_.find(name);
        if (it == entry_.end()) return *this;
        std::string path = jsonPath_ + "/" + name;
        if (std::string message = parse(*it, path, references_); !message.empty())
            Fail(path, std::move(message));
        return *this;
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& errorPath() const { return errorPath_; }
    // Names present in the entry that the component did not declare (besides "type").
    std::vector<std::string> UnknownNames() const;

private:
    void Fail(const std::string& path, std::string message) {
        if (!error_.empty()) return;
        errorPath_ = path;
        error_ = std::move(message);
    }

    void ReadScalar(const nlohmann::json& j, bool& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, int& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, float& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, double& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, std::string& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, Vec2& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, Vec3& v, const std::string& p);
    void ReadScalar(const nlohmann::json& j, Color& v, const std::string& p);
    bool ReadFloats(const nlohmann::json& j, float* out, size_t min, size_t max,
                    const std::string& p);

    template <class It, class E>
    void ReadEnum(const nlohmann::json& j, E& value, It begin, It end, const std::string& p) {
        if (j.is_string()) {
            for (It i = begin; i != end; ++i)
                if (j.get<std::string>() == std::string_view(i->first)) {
                    value = i->second;
                    return;
                }
            Fail(p, "unknown name \"" + j.get<std::string>() + "\"");
        } else if (j.is_number()) {
            int number = 0;
            if (std::string message = TemplateInt(j, number); !message.empty())
                return Fail(p, std::move(message));
            value = static_cast<E>(number);
        } else {
            Fail(p, "expected an enumeration name");
        }
    }

    template <class T>
    void Read(const nlohmann::json& j, T& value, const std::string& p) {
        if constexpr (detail::IsWeak<T>::value) {
            ReadReference(j, value, p);
        } else if constexpr (detail::IsVector<T>::value) {
            if (!j.is_array()) return Fail(p, "expected a list");
            value.clear();
            value.resize(j.size());
            for (size_t i = 0; i < j.size() && error_.empty(); ++i)
                Read(j[i], value[i], p + "/" + std::to_string(i));
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(detail::HasEnumNames<T>, "give the enum EnumNames or use Enum()");
            auto& names = EnumNames<T>::kNames;
            ReadEnum(j, value, std::begin(names), std::end(names), p);
        } else {
            ReadScalar(j, value, p);
        }
    }

    template <class T>
    void ReadReference(const nlohmann::json& j, Weak<T>& value, const std::string& p) {
        if (j.is_null()) {
            value.Reset();
            return;
        }
        if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>()[0] != '@')
            return Fail(p, "expected a reference \"@path\"");
        Weak<T>* target = &value;
        references_.push_back({j.get<std::string>().substr(1), p,
                               [target](GameObject* object, std::string_view type) -> bool {
                                   if constexpr (std::is_same_v<T, GameObject>) {
                                       *target = object;
                                       return type.empty();
                                   } else {
                                       for (auto& c : object->components())
                                           if (auto* t = dynamic_cast<T*>(c.get())) {
                                               if (!type.empty() && c->TypeName() != type) continue;
                                               *target = t;
                                               return true;
                                           }
                                       return false;
                                   }
                               }});
    }

    const nlohmann::json& entry_;
    std::string jsonPath_;
    std::vector<PendingReference>& references_;
    std::vector<std::string> declared_;
    std::string error_;
    std::string errorPath_;
};

}  // namespace bm
