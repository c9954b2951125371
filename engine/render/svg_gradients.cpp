/*
 * Turns bare gradient coordinates in SVG text into percentages, and decodes image files into SDL
 * surfaces, sending SVG ones through that rewrite first. The text is scanned for gradient tags,
 * whose attributes are kept as offsets; then each gradient's units are settled, following
 * references by id, and the needed edits are collected; last, the edits are spliced into a copy.
 * Names and values are views into the caller's text, which must stay alive and unchanged until the
 * result is built.
 */
#include "engine/render/svg_gradients.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/resources/resources.h"

namespace bm {
namespace {

// The value is the half-open range [valueBegin, valueEnd) without its quotes, so an edit replaces
// the value and leaves the quotes as written.
struct Attribute {
    std::string_view name;
    size_t valueBegin = 0;  // in the whole text
    size_t valueEnd = 0;
};

struct GradientTag {
    bool radial = false;
    std::vector<Attribute> attributes;
};

// The attributes of the tag whose name ends at `at`, up to its closing '>'.
std::vector<Attribute> ReadAttributes(std::string_view svg, size_t at) {
    std::vector<Attribute> out;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (at < svg.size()) {
        while (at < svg.size() && isSpace(svg[at])) ++at;
        // A '/' ends the scan too, which is how a self-closing tag stops.
        if (at >= svg.size() || svg[at] == '>' || svg[at] == '/') break;
        size_t nameBegin = at;
        while (at < svg.size() && svg[at] != '=' && !isSpace(svg[at]) && svg[at] != '>') ++at;
        std::string_view name = svg.substr(nameBegin, at - nameBegin);
        while (at < svg.size() && isSpace(svg[at])) ++at;
        // A name without '=' is dropped, and the outer loop goes on from the character reached.
        if (at >= svg.size() || svg[at] != '=') continue;
        ++at;
        while (at < svg.size() && isSpace(svg[at])) ++at;
        // An unquoted value ends the scan; the attributes read before it are kept.
        if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) break;
        char quote = svg[at++];
        size_t end = svg.find(quote, at);
        if (end == std::string_view::npos) break;
        // With x2="1" starting at offset 10, the value is stored as 14 to 15 and the scan goes on
        // at 16. Jumping past the closing quote keeps a '>' or '=' inside a value from being taken
        // for markup.
        out.push_back({name, at, end});
        at = end + 1;
    }
    return out;
}

// The first attribute of that name wins. An attribute that is present but empty gives an empty
// view, not nullopt.
std::optional<std::string_view> Value(std::string_view svg, const GradientTag& tag,
                                      std::string_view name) {
    for (const Attribute& a : tag.attributes)
        if (a.name == name) return svg.substr(a.valueBegin, a.valueEnd - a.valueBegin);
    return std::nullopt;
}

// A plain number, with nothing after it; a value with a unit or a percentage gives nothing.
std::optional<double> BareNumber(std::string_view value) {
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    double number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that does not fit, so "1px" and "50%" parse a number
    // but leave `end` short of the value's end and are refused.
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    return number;
}

std::string Percent(double fraction) {
    char text[32];
    // Six significant digits without trailing zeros: 0.25 gives "25%" and 1 gives "100%".
    std::snprintf(text, sizeof text, "%.6g%%", fraction * 100);
    return text;
}

}  // namespace

std::string BoundingBoxGradientsAsPercent(std::string_view svg) {
    std::vector<GradientTag> tags;
    for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        std::string_view rest = svg.substr(at + 1);
        bool linear = rest.substr(0, 14) == "linearGradient";
        bool radial = rest.substr(0, 14) == "radialGradient";
        if (!linear && !radial) continue;
        // Both tag names have 14 letters, so with the '<' the attributes begin 15 characters on.
        tags.push_back({radial, ReadAttributes(svg, at + 15)});
    }
    if (tags.empty()) return std::string(svg);

    // The map points into `tags`, which must not grow from here on. When an id occurs twice, the
    // later tag replaces the earlier one.
    std::map<std::string_view, const GradientTag*> byId;
    for (const GradientTag& t : tags)
        if (auto id = Value(svg, t, "id")) byId[*id] = &t;
    // Its own units, else those of the gradient it names (a few steps at most, never a loop).
    auto userSpace = [&](const GradientTag& tag) {
        const GradientTag* t = &tag;
        // The first gradient in the chain that states its units decides. If "v" has none and names
        // "#u", step 0 looks at v and step 1 at u. Gradients that name each other run out of steps
        // and count as bounding-box.
        for (int step = 0; t && step < 8; ++step) {
            if (auto units = Value(svg, *t, "gradientUnits")) return *units == "userSpaceOnUse";
            auto href = Value(svg, *t, "xlink:href");
            if (!href) href = Value(svg, *t, "href");
            // Only a reference within the same text, "#id", is followed; anything else leaves the
            // default units.
            if (!href || href->empty() || href->front() != '#') break;
            auto it = byId.find(href->substr(1));
            t = it == byId.end() ? nullptr : it->second;
        }
        return false;
    };

    // Offsets refer to the input text, so edits are collected first and applied together; changing
    // the text at once would shift the later ones.
    struct Edit {
        size_t begin, end;
        std::string text;
    };
    std::vector<Edit> edits;
    for (const GradientTag& t : tags) {
        if (userSpace(t)) continue;
        for (const Attribute& a : t.attributes) {
            static constexpr std::string_view kLinear[] = {"x1", "y1", "x2", "y2"};
            static constexpr std::string_view kRadial[] = {"cx", "cy", "r", "fx", "fy"};
            bool coordinate = false;
            if (t.radial) {
                for (auto n : kRadial) coordinate = coordinate || a.name == n;
            } else {
                for (auto n : kLinear) coordinate = coordinate || a.name == n;
            }
            if (!coordinate) continue;
            if (auto number = BareNumber(svg.substr(a.valueBegin, a.valueEnd - a.valueBegin)))
                edits.push_back({a.valueBegin, a.valueEnd, Percent(*number)});
        }
    }
    std::string out;
    out.reserve(svg.size() + edits.size() * 4);
    size_t from = 0;
    // Each copy starts where the last edit ended, so begin must not lie before `from`, or the
    // unsigned subtraction would wrap. For an edit of 14 to 15, the text up to 14 is copied, then
    // "100%", and copying resumes at 15.
    for (const Edit& e : edits) {  // in the order of the text
        out.append(svg.substr(from, e.begin - from));
        out.append(e.text);
        from = e.end;
    }
    out.append(svg.substr(from));
    return out;
}

SDL_Surface* LoadImageSurface(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    // The 1 makes SDL_image close the stream. Width and height play no part for images that are
    // not SVG.
    if (!IMG_isSVG(rw)) return IMG_Load_RW(rw, 1);
    SDL_RWclose(rw);
    std::optional<std::string> text = ReadFile(file);
    if (!text) return nullptr;
    std::string mended = BoundingBoxGradientsAsPercent(*text);
    // The stream reads straight from `mended` without copying it, so the string has to outlive the
    // stream.
    SDL_RWops* mem = SDL_RWFromConstMem(mended.data(), static_cast<int>(mended.size()));
    if (!mem) return nullptr;
    // Neither call closes the stream here (the 0 says so for the second), so it is closed once
    // below. The given size counts only when both sides are positive.
    SDL_Surface* surface =
        width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(mem, width, height) : IMG_Load_RW(mem, 0);
    SDL_RWclose(mem);
    return surface;
}

}  // namespace bm
