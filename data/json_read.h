#pragma once
// Tolerant reads of configuration JSON: a missing or mistyped number reads 0, a missing text
// "", a missing array []; numbers may come as ints or floats.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bm::JsonRead {

// Truncated toward zero; a number outside the int range reads 0.
int Int(const nlohmann::json& object, std::string_view key);
float Float(const nlohmann::json& object, std::string_view key);
std::string Text(const nlohmann::json& object, std::string_view key);
bool Bool(const nlohmann::json& object, std::string_view key);
// The array's elements read as ints (mistyped elements read 0).
std::vector<int> IntList(const nlohmann::json& object, std::string_view key);
// The member when it is an array, else an empty array.
const nlohmann::json& Array(const nlohmann::json& object, std::string_view key);
int AsInt(const nlohmann::json& value);

}  // namespace bm::JsonRead
