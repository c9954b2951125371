/*
 * Turns call arguments and answers into JSON, and reads JSON answers back as the type a Java
 * method declares. Reading is lenient: an integer may come as digits in a text, and a truth value
 * as a number or a text. No answer is monostate on this side and null in JSON, and a null read as
 * String becomes monostate again.
 */
#include "android/java_types.h"

#include <charconv>

#include "engine/core/utf8.h"

namespace bm::android {

nlohmann::json ToJson(const JavaArgs& args) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& a : args) {
        if (auto* text = std::get_if<std::string>(&a))
            out.push_back(ValidUtf8(*text));
        else
            out.push_back(std::get<int>(a));
    }
    return out;
}

nlohmann::json ToJson(const JavaValue& value) {
    return std::visit(
        [](auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, std::string>)
                return ValidUtf8(v);
            else
                return v;
        },
        value);
}

JavaValue DefaultOf(JavaType type) {
    switch (type) {
        case JavaType::Bool:
            return false;
        case JavaType::Int:
            return 0;
        case JavaType::Long:
            return std::int64_t{0};
        // Void and String both land here: a text method without an answer gives no text at all,
        // which differs from an empty one.
        default:
            return std::monostate{};
    }
}

namespace {
// Takes a text only when all of it is a number in range of T: "42" gives 42, while "42x", " 42",
// "+42" and "" fail.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}
}  // namespace

// When the result is false, out still holds what it held before.
bool FromJson(const nlohmann::json& j, JavaType type, JavaValue& out) {
    switch (type) {
        case JavaType::Void:
            out = std::monostate{};
            return true;
        case JavaType::String:
            // JSON that is neither null nor a text is passed on in written form, so the number 5
            // becomes "5".
            if (j.is_null())
                out = std::monostate{};
            else if (j.is_string())
                out = j.get<std::string>();
            else
                out = j.dump();
            return true;
        case JavaType::Bool:
            // A number is true unless it is zero, so 0.5 is true. Of the texts just these four
            // spellings fit; "yes" and null do not.
            if (j.is_boolean())
                out = j.get<bool>();
            else if (j.is_number())
                out = j.get<double>() != 0;
            else if (j == "1" || j == "true")
                out = true;
            else if (j == "0" || j == "false")
                out = false;
            else
                return false;
            return true;
        case JavaType::Int:
        case JavaType::Long: {
            std::int64_t n = 0;
            // A floating-point number is refused even when it is whole: 3 fits, 3.0 does not.
            if (j.is_number_integer())
                n = j.get<std::int64_t>();
            else if (!(j.is_string() && ParseWhole(j.get<std::string>(), n)))
                return false;
            if (type == JavaType::Int)
                out = static_cast<int>(n);
            else
                out = n;
            return true;
        }
    }
    return false;
}

}  // namespace bm::android
