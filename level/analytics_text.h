#pragma once
// How the level's analytics labels write numbers.

#include <charconv>
#include <string>

namespace bm {

// A float as the analytics label writes it: the shortest text that reads back the same.
inline std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace bm
