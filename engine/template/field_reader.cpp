/*
 * Converts JSON values into component fields and refuses what does not fit instead of rounding or
 * clamping it. The header's templates look a field up and pick a ReadScalar overload by its C++
 * type; a bad value goes to Fail, which keeps the first error with its JSON path. TemplateInt and
 * TemplateFloat hold the range rules and return a message, empty on success, so code without a
 * reader can use them too. UnknownNames is meaningful once the component has declared its fields.
 */
#include "engine/template/field_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace bm {

// Leaves out untouched on failure.
std::string TemplateInt(const nlohmann::json& j, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const std::string range =
        "a whole number from " + std::to_string(kMin) + " to " + std::to_string(kMax);
    // Tested first because the library's is_number_integer is also true for unsigned values. Read
    // as signed 64-bit, 18446744073709551615 would become -1 and pass the range test.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return "expected " + range;
        out = static_cast<int>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        std::int64_t v = j.get<std::int64_t>();
        if (v < kMin || v > kMax) return "expected " + range;
        out = static_cast<int>(v);
    } else if (j.is_number_float()) {
        double v = j.get<double>();
        // The range test comes before the cast, since converting an out-of-range double to int is
        // undefined. 3.0 is accepted as 3, while 3.5 is refused below.
        if (!std::isfinite(v) || v < kMin || v > kMax) return "expected " + range;
        if (v != std::trunc(v)) return "expected a whole number";
        out = static_cast<int>(v);
    } else {
        return "expected a whole number";
    }
    return "";
}

std::string TemplateFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return "expected a number";
    double v = j.get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but lies beyond the float range.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return "expected a finite number within the float range";
    out = static_cast<float>(v);
    return "";
}

std::vector<std::string> FieldReader::UnknownNames() const {
    std::vector<std::string> unknown;
    for (auto it = entry_.begin(); it != entry_.end(); ++it) {
        if (it.key() == "type") continue;
        if (std::find(declared_.begin(), declared_.end(), it.key()) == declared_.end())
            unknown.push_back(it.key());
    }
    return unknown;
}

void FieldReader::ReadScalar(const nlohmann::json& j, bool& v, const std::string& p) {
    if (!j.is_boolean()) return Fail(p, "expected true or false");
    v = j.get<bool>();
}

void FieldReader::ReadScalar(const nlohmann::json& j, int& v, const std::string& p) {
    if (std::string message = TemplateInt(j, v); !message.empty()) Fail(p, std::move(message));
}

void FieldReader::ReadScalar(const nlohmann::json& j, float& v, const std::string& p) {
    if (std::string message = TemplateFloat(j, v); !message.empty()) Fail(p, std::move(message));
}

void FieldReader::ReadScalar(const nlohmann::json& j, double& v, const std::string& p) {
    if (!j.is_number()) return Fail(p, "expected a number");
    if (!std::isfinite(j.get<double>())) return Fail(p, "expected a finite number");
    v = j.get<double>();
}

void FieldReader::ReadScalar(const nlohmann::json& j, std::string& v, const std::string& p) {
    if (!j.is_string()) return Fail(p, "expected a text");
    v = j.get<std::string>();
}

// Writes j.size() floats, so entries past a shorter list keep what the caller put there. A bad
// element stops the loop with earlier ones already written, which is why callers pass a local
// array and copy it on success.
bool FieldReader::ReadFloats(const nlohmann::json& j, float* out, size_t min, size_t max,
                             const std::string& p) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        Fail(p, "expected a list of " + std::to_string(min) +
                    (min == max ? "" : " to " + std::to_string(max)) + " numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (std::string message = TemplateFloat(j[i], out[i]); !message.empty()) {
            Fail(p + "/" + std::to_string(i), std::move(message));
            return false;
        }
    }
    return true;
}

void FieldReader::ReadScalar(const nlohmann::json& j, Vec2& v, const std::string& p) {
    float f[2];
    if (ReadFloats(j, f, 2, 2, p)) v = {f[0], f[1]};
}

// The third number is optional: [3, 4] gives z = 0.
void FieldReader::ReadScalar(const nlohmann::json& j, Vec3& v, const std::string& p) {
    float f[3] = {0, 0, 0};
    if (ReadFloats(j, f, 2, 3, p)) v = {f[0], f[1], f[2]};
}

void FieldReader::ReadScalar(const nlohmann::json& j, Color& v, const std::string& p) {
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string s = j.get<std::string>();
        // Every digit is checked beforehand because strtol would quietly stop at the first bad
        // character.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); });
        if (!hex) return Fail(p, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        auto byte = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
        };
        // "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 because there is no fourth
        // pair.
        v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
        return;
    }
    // A list is taken without dividing by 255, and a missing fourth number leaves alpha at 1.
    float f[4] = {1, 1, 1, 1};
    if (ReadFloats(j, f, 3, 4, p)) v = {f[0], f[1], f[2], f[3]};
}

}  // namespace bm
