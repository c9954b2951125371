#pragma once
// Turns an event's payload into JSON for the event trace: numbers, truth values and texts as
// themselves, enumerations as their number, scene objects by name, anything else by type name.

#include <list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/events/app_event.h"

namespace bm {

// A readable C++ type name, for trace lines and error messages.
std::string ReadableTypeName(std::type_index type);

namespace detail {
template <class T>
concept Named = requires(const T& t) {
    { t.name() } -> std::convertible_to<std::string>;
};
}  // namespace detail

template <class T>
nlohmann::json TracePayload(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                  std::is_convertible_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        if constexpr (detail::Named<std::remove_pointer_t<T>>) {
            if (value) return std::string(value->name());
        }
        return value ? nlohmann::json(ReadableTypeName(typeid(T))) : nlohmann::json(nullptr);
    } else if constexpr (detail::Named<T>) {
        return std::string(value.name());
    } else {
        return ReadableTypeName(typeid(T));
    }
}

template <class T>
nlohmann::json TracePayload(const std::vector<T>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& v : values) out.push_back(TracePayload(v));
    return out;
}
template <class T>
nlohmann::json TracePayload(const std::list<T>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& v : values) out.push_back(TracePayload(v));
    return out;
}

inline nlohmann::json TraceEventPayload(const AppEvent<>&) {
    return nullptr;
}
template <class T>
nlohmann::json TraceEventPayload(const AppEvent<T>& e) {
    return TracePayload(e.data());
}
template <class T1, class T2>
nlohmann::json TraceEventPayload(const AppEvent<T1, T2>& e) {
    return nlohmann::json::array({TracePayload(e.first()), TracePayload(e.second())});
}
template <class T>
nlohmann::json TraceEventPayload(const AppArrayEvent<T>& e) {
    return TracePayload(e.data());
}
template <class T>
nlohmann::json TraceEventPayload(const AppListEvent<T>& e) {
    return TracePayload(e.data());
}

}  // namespace bm
