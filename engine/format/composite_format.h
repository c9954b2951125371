#pragma once
// Composite formats with numbered placeholders, as the game's texts are written:
//
//     Format("{0:n0}", 1500)            -> "1,500"
//     Format("L{0:D3}_{1:D3}", 7, 12)   -> "L007_012"
//     Format("{0}ml", 30)               -> "30ml"
//
// A placeholder is {index[,alignment][:specifier]}; "{{" and "}}" are literal braces. Numbers
// follow number_format.h; texts ignore the specifier; true and false read "True" and "False".
// A malformed placeholder or a missing argument never throws: it stays in the text as written
// and one warning is logged.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace bm {

class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<long long>(v);
        else
            value_ = static_cast<unsigned long long>(v);
    }
    FormatArg(bool v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}

    // The argument as the placeholder's specifier and alignment want it.
    std::string ToText(std::string_view specifier) const;

private:
    std::variant<long long, unsigned long long, double, float, bool, std::string> value_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace bm
