/*
 * Expands "{index,alignment:specifier}" texts in one pass from left to right. FormatArgs copies
 * literal text, folds doubled braces and gives the inside of each placeholder to ParsePlaceholder;
 * the chosen argument then goes through ToText and lastly Aligned. The parsed specifier is a view
 * into the format string, so it is only good while that string lives.
 */
#include "engine/format/composite_format.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/format/number_format.h"

namespace bm {

// Float and double stay separate alternatives, so each reaches FormatNumber with its own type and
// 0.1f prints as "0.1". Alignment is not applied here; the caller pads the finished text.
std::string FormatArg::ToText(std::string_view specifier) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return FormatNumber(v, specifier);
        },
        value_);
}

namespace {

struct Placeholder {
    size_t index = 0;
    int alignment = 0;  // > 0 pads on the left, < 0 on the right
    std::string_view specifier;
};

// The limit of six characters, sign included, keeps the value far from overflow. A leading '+' is
// refused, and out is untouched on failure.
bool ParseInt(std::string_view text, long& out) {
    if (text.empty() || text.size() > 6) return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i >= text.size()) return false;
    long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = negative ? -v : v;
    return true;
}

// The inside of "{...}" without the braces.
bool ParsePlaceholder(std::string_view inside, Placeholder& p) {
    size_t colon = inside.find(':');
    // Only the part before the first colon is searched for a comma, so in "0:#,##0.#" the comma
    // belongs to the specifier and is not taken for an alignment.
    std::string_view head = inside.substr(0, colon);
    if (colon != std::string_view::npos) p.specifier = inside.substr(colon + 1);
    size_t comma = head.find(',');
    auto strip = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    long index = 0, alignment = 0;
    if (!ParseInt(strip(head.substr(0, comma)), index) || index < 0) return false;
    if (comma != std::string_view::npos && !ParseInt(strip(head.substr(comma + 1)), alignment))
        return false;
    p.index = static_cast<size_t>(index);
    p.alignment = static_cast<int>(alignment);
    return true;
}

std::string Aligned(std::string text, int alignment) {
    size_t width = static_cast<size_t>(std::abs(alignment));
    // Text that already fills the width is returned whole, never cut.
    if (text.size() >= width) return text;
    std::string pad(width - text.size(), ' ');
    return alignment > 0 ? pad + text : text + pad;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            // A single '}' outside a placeholder is copied as it stands, without a warning.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i + 1);
        Placeholder p;
        if (close == std::string_view::npos ||
            !ParsePlaceholder(format.substr(i + 1, close - i - 1), p) || p.index >= args.size()) {
            // Shown as written, so a broken text is visible rather than lost.
            size_t end = close == std::string_view::npos ? format.size() : close + 1;
            Log::Warning("format \"" + std::string(format) + "\": bad placeholder \"" +
                         std::string(format.substr(i, end - i)) + "\" for " +
                         std::to_string(args.size()) + " argument(s)");
            out += format.substr(i, end - i);
            // The loop's own ++i moves past the last copied character: in "a {1} b" with one
            // argument, end is 5, i becomes 4 and scanning resumes at the space. Without a closing
            // brace, end is the text's size and the loop stops.
            i = end - 1;
            continue;
        }
        out += Aligned(args[p.index].ToText(p.specifier), p.alignment);
        i = close;
    }
    return out;
}

}  // namespace bm
