/*
 * Turns a double into text by scaling and rounding it as one number first, so a carry from the
 * decimals reaches the whole part before the two are split.
 */
#include "framework/number_format.h"

#include <cmath>

namespace bm {

std::string FormatGrouped(double value, int decimals, bool dropTrailingZeros) {
    if (!std::isfinite(value)) return "0";
    long double scale = std::pow(10.0L, decimals);
    long double scaled = std::round(static_cast<long double>(value) * scale);
    bool negative = scaled < 0;
    if (negative) scaled = -scaled;
    auto whole = static_cast<unsigned long long>(std::floor(scaled / scale));
    auto fraction =
        static_cast<unsigned long long>(scaled - static_cast<long double>(whole) * scale);

    std::string digits = std::to_string(whole);
    std::string fracDigits = std::to_string(fraction);
    // to_string gives no leading zeros: 1234.05 with two decimals has the fraction 5, padded here
    // to 05.
    std::string frac(decimals > static_cast<int>(fracDigits.size())
                         ? static_cast<size_t>(decimals) - fracDigits.size()
                         : 0,
                     '0');
    frac.append(fracDigits);
    // Without decimals the fraction is still the text 0, which would print as ".0".
    if (decimals <= 0) frac.clear();
    if (dropTrailingZeros)
        while (!frac.empty() && frac.back() == '0') frac.pop_back();

    std::string out;
    if (negative && (whole > 0 || !frac.empty())) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 gets one before the
        // 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    if (!frac.empty()) {
        out.push_back('.');
        out.append(frac);
    }
    return out;
}

}  // namespace bm
