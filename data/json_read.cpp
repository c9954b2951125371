/*
 * Reads configuration values without throwing on a wrong shape. The keyed readers go through Find,
 * which gives null for a missing key or a non-object, and then fall back to a neutral value. AsInt
 * holds the number rules that Int, Bool and IntList share.
 */
#include "data/json_read.h"

namespace bm::JsonRead {
namespace {

const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

int AsInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Large unsigned values are tested as unsigned, because reading them as a signed 64-bit
        // number could turn them negative.
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            return u <= 2147483647u ? static_cast<int>(u) : 0;
        }
        auto i = value.get<std::int64_t>();
        return i >= -2147483648LL && i <= 2147483647LL ? static_cast<int>(i) : 0;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The limits lie one outside the int range because the cast drops the fraction:
        // 2147483647.9 still gives 2147483647. NaN fails both comparisons and reads 0.
        return d > -2147483649.0 && d < 2147483648.0 ? static_cast<int>(d) : 0;
    }
    return 0;
}

int Int(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Find(object, key);
    return v ? AsInt(*v) : 0;
}

float Float(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Find(object, key);
    return v && v->is_number() ? v->get<float>() : 0.0f;
}

std::string Text(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Find(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

bool Bool(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    // Numbers follow AsInt, so 1 is true, while 0.5 is cut to 0 and reads false.
    return AsInt(*v) != 0;
}

const nlohmann::json& Array(const nlohmann::json& object, std::string_view key) {
    // Static, so the returned reference stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* v = Find(object, key);
    return v && v->is_array() ? *v : empty;
}

std::vector<int> IntList(const nlohmann::json& object, std::string_view key) {
    std::vector<int> out;
    for (const auto& e : Array(object, key)) out.push_back(AsInt(e));
    return out;
}

}  // namespace bm::JsonRead
