#pragma once
// Numbers as text in the format specifiers the game writes: standard ones ("n0", "N2", "D3",
// "F2", "G") and custom patterns ("#,##0.#", "00", "0.#", "0%"), always with "," between
// thousands and "." before decimals, whatever the machine's locale. Midpoints round away from
// zero on the number's shortest decimal form. Bad specifiers never throw: they log and fall back.

#include <string>
#include <string_view>

namespace bm {

std::string FormatNumber(long long value, std::string_view specifier = {});
std::string FormatNumber(unsigned long long value, std::string_view specifier = {});
std::string FormatNumber(double value, std::string_view specifier = {});
// A float is read from its own shortest digits (0.99f is "0.99", not "0.9900000095").
std::string FormatNumber(float value, std::string_view specifier = {});

}  // namespace bm
