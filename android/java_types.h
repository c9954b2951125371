#pragma once
// What crosses the line to the Android side: arguments are texts or integers, answers are
// nothing, a text, a truth value, an int or a long, as the Java method declares.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace bm::android {

using JavaArg = std::variant<std::string, int>;
using JavaArgs = std::vector<JavaArg>;

enum class JavaType { Void, String, Bool, Int, Long };

// monostate is "no answer": a void method, or a Java null where a text was expected.
using JavaValue = std::variant<std::monostate, std::string, bool, int, std::int64_t>;

// Texts come out as valid UTF-8 (broken bytes replaced), so the JSON can always be written.
nlohmann::json ToJson(const JavaArgs& args);
nlohmann::json ToJson(const JavaValue& value);
// The answer a method of that type gives when nothing better is known: none, false or 0.
JavaValue DefaultOf(JavaType type);
// Reads a JSON answer (from a script) as the declared type; false when it cannot be one.
bool FromJson(const nlohmann::json& j, JavaType type, JavaValue& out);

}  // namespace bm::android
