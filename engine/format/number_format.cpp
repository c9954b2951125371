/*
 * Writes numbers as text by working on strings of decimal digits, so rounding acts on the digits a
 * reader would see and not on the binary value. Each FormatNumber overload builds a Decimal, and
 * Format then picks the route: a letter specifier leads to Fixed or General, anything else is
 * split by CustomSections and laid out by Custom. Shift and Round change the digits on the way and
 * leave them trimmed, which the later length checks count on. NaN and infinity are answered before
 * any specifier is read.
 */
#include "engine/format/number_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace bm {
namespace {

// A number as decimal digits: int digits without leading zeros ("" for none), fraction digits
// without trailing zeros.
struct Decimal {
    // Stays set even if rounding leaves only zeros, so the code that writes a sign also asks
    // IsZero; otherwise -0.004 with F2 would read "-0.00".
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;

    bool IsZero() const {
        return intDigits.find_first_not_of('0') == std::string::npos &&
               fracDigits.find_first_not_of('0') == std::string::npos;
    }
};

// Zero ends up as two empty strings. Trailing zeros of the integer part carry value and stay, so
// 1500 remains "1500".
void Trim(Decimal& d) {
    size_t first = d.intDigits.find_first_not_of('0');
    d.intDigits = first == std::string::npos ? "" : d.intDigits.substr(first);
    size_t last = d.fracDigits.find_last_not_of('0');
    d.fracDigits = last == std::string::npos ? "" : d.fracDigits.substr(0, last + 1);
}

Decimal FromText(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t point = text.find('.');
    d.intDigits = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fracDigits = std::string(text.substr(point + 1));
    Trim(d);
    return d;
}

Decimal FromUnsigned(unsigned long long v, bool negative) {
    Decimal d;
    d.negative = negative;
    // std::to_string would give "0", which breaks the rule that the integer digits have no leading
    // zero.
    d.intDigits = v == 0 ? "" : std::to_string(v);
    return d;
}

// Unsigned subtraction wraps, so LLONG_MIN yields 9223372036854775808 without signed overflow.
Decimal FromSigned(long long v) {
    // The magnitude of the most negative value only fits unsigned.
    unsigned long long magnitude =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    return FromUnsigned(magnitude, v < 0);
}

// F stays float for a float argument. Widened to double first, 0.1f would produce the digits
// 0.10000000149011612.
template <class F>
Decimal FromFloating(F v) {
    // Shortest digits that read back as the same value, in fixed notation.
    char buf[512];
    // The result is not null-terminated, so its length comes from result.ptr. The buffer has room
    // for the longest fixed form of a double, a tiny value with over 300 fraction digits.
    auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (result.ec != std::errc()) return {};
    return FromText(std::string_view(buf, static_cast<size_t>(result.ptr - buf)));
}

// Moves the decimal point: by +2 for a percent, -3 for each scaling comma.
void Shift(Decimal& d, int places) {
    // With all digits in one string the point is just an index. For 0.2475 moved by +2, "2475"
    // splits at 2 into 24.75; for 12 moved by -3 the index is -1, so one zero goes in front and
    // the result is 0.012.
    std::string all = d.intDigits + d.fracDigits;
    int point = static_cast<int>(d.intDigits.size()) + places;
    if (point < 0) {
        all.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<int>(all.size())) all.append(point - all.size(), '0');
    d.intDigits = all.substr(0, static_cast<size_t>(point));
    d.fracDigits = all.substr(static_cast<size_t>(point));
    Trim(d);
}

// Keeps at most `digits` fraction digits; a dropped 5 or more rounds away from zero.
void Round(Decimal& d, int digits) {
    if (digits < 0) digits = 0;
    if (static_cast<int>(d.fracDigits.size()) <= digits) return;
    // The first dropped digit alone decides. The sign is kept apart, so rounding the magnitude up
    // is rounding away from zero.
    bool up = d.fracDigits[static_cast<size_t>(digits)] >= '5';
    std::string all = d.intDigits + d.fracDigits.substr(0, static_cast<size_t>(digits));
    size_t intCount = d.intDigits.size();
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++all[static_cast<size_t>(i)];
        } else {
            // Every kept digit was a 9, or none was kept. 999.96 at one digit turns "9999" into
            // "0000" and then "10000"; counting one more integer digit makes that 1000.0. Likewise
            // 0.5 at no digits becomes 1.
            all.insert(all.begin(), '1');
            ++intCount;
        }
    }
    d.intDigits = all.substr(0, intCount);
    d.fracDigits = all.substr(intCount);
    Trim(d);
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: for 1234567
        // that is before the 2 and before the 5. The input must be bare digits, as a sign would be
        // counted too.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Fixed(Decimal d, int precision, bool group) {
    // Rounding comes before the sign is chosen, since it can turn a small negative value into
    // zero. The Decimal is taken by value, so the caller's digits are unaffected.
    Round(d, precision);
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    std::string whole = d.intDigits.empty() ? "0" : d.intDigits;
    out += group ? Grouped(whole) : whole;
    if (precision > 0) {
        std::string frac = d.fracDigits;
        // Round left at most precision digits, so this subtraction cannot wrap below zero.
        frac.append(static_cast<size_t>(precision) - frac.size(), '0');
        out += '.' + frac;
    }
    return out;
}

// The shortest form; scientific ("1E+15", "1E-05") beyond the digits the type carries.
std::string General(const Decimal& d, int largeExponent) {
    // Zero has no first significant digit, so the exponent search below would find nothing.
    if (d.IsZero()) return "0";
    std::string sign = d.negative ? "-" : "";
    // The power of ten of the first nonzero digit: 3 for 1500, -2 for 0.05.
    int exponent;
    std::string significant;
    if (!d.intDigits.empty()) {
        exponent = static_cast<int>(d.intDigits.size()) - 1;
        significant = d.intDigits + d.fracDigits;
    } else {
        size_t first = d.fracDigits.find_first_not_of('0');
        exponent = -static_cast<int>(first) - 1;
        significant = d.fracDigits.substr(first);
    }
    // Integer digits still have their trailing zeros; dropping them here lets 1e16 read "1E+16"
    // with a single mantissa digit.
    size_t last = significant.find_last_not_of('0');
    significant = significant.substr(0, last + 1);
    if (exponent < largeExponent && exponent >= -5) {
        std::string out = sign + (d.intDigits.empty() ? "0" : d.intDigits);
        if (!d.fracDigits.empty()) out += '.' + d.fracDigits;
        return out;
    }
    std::string out = sign + significant.substr(0, 1);
    if (significant.size() > 1) out += '.' + significant.substr(1);
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, "0");
    return out + (exponent < 0 ? "E-" : "E+") + e;
}

void Warn(std::string_view specifier, std::string_view why) {
    Log::Warning("number format \"" + std::string(specifier) + "\": " + std::string(why));
}

struct Standard {
    char letter = 0;
    // Keeps "N", which means two digits, apart from "N0", which means none.
    int precision = -1;  // -1: the specifier's default
};

// "N2", "d3", "F": a letter and at most two digits.
bool ParseStandard(std::string_view specifier, Standard& out) {
    // A false result is no error: the caller then reads the specifier as a custom pattern, as with
    // "00" or "#,##0".
    if (specifier.empty() || specifier.size() > 3) return false;
    char c = specifier[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    int precision = -1;
    for (size_t i = 1; i < specifier.size(); ++i) {
        if (specifier[i] < '0' || specifier[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision * 10) + (specifier[i] - '0');
    }
    out.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    out.precision = precision;
    return true;
}

// One section of a custom pattern, as tokens.
struct Token {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    std::string text;
};

// Quoted or escaped characters become literals, so '0' in quotes prints a zero and takes no digit.
// An unclosed quote runs to the end of the pattern, and a lone backslash at the end is dropped.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        switch (c) {
            case '0':
                tokens.push_back({Token::Zero, {}});
                break;
            case '#':
                tokens.push_back({Token::Hash, {}});
                break;
            case '.':
                tokens.push_back({Token::Point, {}});
                break;
            case ',':
                tokens.push_back({Token::Comma, {}});
                break;
            case '%':
                tokens.push_back({Token::Percent, {}});
                break;
            case '\\':
                if (i + 1 < pattern.size()) tokens.push_back({Token::Literal, {pattern[++i]}});
                break;
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default:
                tokens.push_back({Token::Literal, {c}});
        }
    }
    return tokens;
}

// Works in two passes over the tokens: the first counts digit places, percents and scaling commas,
// then the number is adjusted, and the second writes it out.
std::string Custom(Decimal d, std::string_view pattern, bool forceNoSign) {
    std::vector<Token> tokens = Tokenize(pattern);
    // Without a point this stays at the token count, so the whole pattern is integer part and the
    // fraction loop does not run.
    size_t point = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Point) {
            point = i;
            break;
        }
    auto isDigit = [&](size_t i) {
        return i < tokens.size() &&
               (tokens[i].kind == Token::Zero || tokens[i].kind == Token::Hash);
    };
    int minInt = 0, fracMax = 0, fracMin = 0, percents = 0, scaling = 0;
    bool group = false, seenZero = false, anyIntDigit = false;
    for (size_t i = 0; i < point; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Zero) seenZero = true;
        if (isDigit(i)) {
            anyIntDigit = true;
            // From the first '0' on, each integer place is compulsory, even a '#': "#,##0" asks
            // for one digit, "0#" for two.
            if (seenZero) ++minInt;
        }
        if (t.kind == Token::Comma && anyIntDigit) {
            // A comma with digits on both sides groups; trailing ones divide by a thousand.
            size_t next = i + 1;
            while (next < point && tokens[next].kind == Token::Comma) ++next;
            if (isDigit(next) && next < point)
                group = true;
            else
                ++scaling;
        }
        if (t.kind == Token::Percent) ++percents;
    }
    for (size_t i = point + 1; i < tokens.size(); ++i) {
        if (isDigit(i)) {
            ++fracMax;
            // The last '0' sets the minimum, so "0.#0" always shows two fraction digits.
            if (tokens[i].kind == Token::Zero) fracMin = fracMax;
        }
        if (tokens[i].kind == Token::Percent) ++percents;
    }
    // The shift must come before rounding: 0.2475 with "0%" becomes 24.75 and then 25, while
    // rounding first would leave 0.
    Shift(d, 2 * percents - 3 * scaling);
    Round(d, fracMax);
    std::string whole = d.intDigits;
    // With no compulsory place a zero integer part stays empty, so "#.#" shows 0.5 as ".5".
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, minInt - whole.size(), '0');
    std::string frac = d.fracDigits;
    if (static_cast<int>(frac.size()) < fracMin) frac.append(fracMin - frac.size(), '0');

    // The sign precedes the whole pattern, literals included: -5 with "$0" gives "-$5".
    std::string out = d.negative && !d.IsZero() && !forceNoSign ? "-" : "";
    bool wholeDone = false;
    size_t fracNext = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        bool inFrac = i > point;
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (!inFrac) {
                    // All integer digits go where the first integer placeholder stands.
                    if (!wholeDone) out += group ? Grouped(whole) : whole;
                    wholeDone = true;
                } else if (fracNext < frac.size()) {
                    // Round capped the fraction at the number of places, so every digit finds one;
                    // surplus '#' places write nothing.
                    out += frac[fracNext++];
                }
                break;
            case Token::Point:
                // The point disappears along with an empty fraction, as when "0.#" shows 3.
                if (i == point && !frac.empty()) out += '.';
                break;
            case Token::Comma:
                break;
            case Token::Percent:
                out += '%';
                break;
            case Token::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

// "pos;neg;zero": the negative section writes its own sign; the zero one serves a rounded zero.
std::string CustomSections(const Decimal& d, std::string_view specifier) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    // Quotes and backslashes are followed here as in Tokenize, so a ';' inside a literal does not
    // split the pattern. The marks stay in the section for Tokenize to read.
    char quote = 0;
    for (size_t i = 0; i < specifier.size(); ++i) {
        char c = specifier[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(specifier.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(specifier.substr(start));
    if (sections.size() == 1) return Custom(d, sections[0], false);
    if (sections.size() >= 3 && d.IsZero()) return Custom(d, sections[2], true);
    // -5 with "0;(0)" gives "(5)", without a minus. An empty negative section falls back to the
    // first one, which then writes the sign.
    if (d.negative && !sections[1].empty()) return Custom(d, sections[1], true);
    return Custom(d, sections[0], false);
}

// The largeExponent argument is passed on to General, as the power of ten from which it switches
// to scientific form.
std::string Format(const Decimal& d, bool integral, std::string_view specifier, int largeExponent) {
    if (specifier.empty()) return General(d, largeExponent);
    Standard s;
    if (!ParseStandard(specifier, s)) return CustomSections(d, specifier);
    switch (s.letter) {
        case 'N':
            return Fixed(d, s.precision < 0 ? 2 : s.precision, true);
        case 'F':
            return Fixed(d, s.precision < 0 ? 2 : s.precision, false);
        case 'D': {
            // A double or float without fraction digits counts as whole, so 1500.0 is accepted.
            if (!integral) {
                Warn(specifier, "D wants a whole number");
                return General(d, largeExponent);
            }
            std::string digits = d.intDigits.empty() ? "0" : d.intDigits;
            // The precision counts digits only, so -7 with D3 is "-007", four characters.
            if (s.precision > static_cast<int>(digits.size()))
                digits.insert(0, s.precision - digits.size(), '0');
            return (d.negative && !d.IsZero() ? "-" : "") + digits;
        }
        case 'P': {
            Decimal scaled = d;
            // Shifting a copy before Fixed rounds makes 0.125 come out as "12.50%".
            Shift(scaled, 2);
            return Fixed(scaled, s.precision < 0 ? 2 : s.precision, true) + "%";
        }
        case 'G':
        case 'R':
            return General(d, largeExponent);
        default:
            // The value is still printed in its general form, so a mistyped letter costs the
            // layout but not the number.
            Warn(specifier, "unknown specifier");
            return General(d, largeExponent);
    }
}

std::string NotFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string FormatNumber(long long value, std::string_view specifier) {
    // No 64-bit integer has more than 20 digits, so a threshold of 1000 keeps integers out of
    // scientific form.
    return Format(FromSigned(value), true, specifier, 1000);
}

std::string FormatNumber(unsigned long long value, std::string_view specifier) {
    return Format(FromUnsigned(value, false), true, specifier, 1000);
}

std::string FormatNumber(double value, std::string_view specifier) {
    // Must come first, because to_chars would write letters for these values and FromText would
    // take them for digits.
    if (!std::isfinite(value)) return NotFinite(value);
    Decimal d = FromFloating(value);
    return Format(d, d.fracDigits.empty(), specifier, 15);
}

// A separate overload keeps the float's own shortest digits and switches to scientific form
// earlier, at 7 instead of 15.
std::string FormatNumber(float value, std::string_view specifier) {
    if (!std::isfinite(value)) return NotFinite(value);
    Decimal d = FromFloating(value);
    return Format(d, d.fracDigits.empty(), specifier, 7);
}

}  // namespace bm
