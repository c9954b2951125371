/*
 * Finds the chain's font files, opens them per pixel size and answers glyph questions from caches.
 * The constructor only locates files; Font reads a file's bytes through Load on the first request
 * and opens each size over those same bytes. FontFor picks the font for a character, and the index
 * it returns goes into GlyphMetrics, Ascent and Kerning. Indices count the fonts that were found,
 * so with the first one missing, the second becomes index 0.
 */
#include "engine/ui/font_chain.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {

struct Wanted {
    const char* file;
    // Without an extension, as the lookup tries several.
    const char* resource;  // under the assets' Fonts/
    // Used only in the message about a missing font.
    const char* package;
};
constexpr Wanted kChain[] = {
    {"DejaVuSans.ttf", "Fonts/DejaVuSans", "fonts-dejavu-core"},
    {"wqy-microhei.ttc", "Fonts/wqy-microhei", "fonts-wqy-microhei"},
};

std::vector<std::filesystem::path> SystemFontFolders() {
    std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        folders.emplace_back(std::filesystem::path(xdg) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}

}  // namespace

FontChain& FontChain::Get() {
    static FontChain chain;
    return chain;
}

// Uses the calls that report through an error code, so a missing or unreadable folder means no
// match here instead of an exception.
std::optional<std::filesystem::path> FontChain::Locate(const std::string& fileName) {
    std::error_code ec;
    // Debian's places first, then a search by name through every font folder.
    for (const char* known :
         {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/wqy/"}) {
        std::filesystem::path p = std::filesystem::path(known) / fileName;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    for (const auto& folder : SystemFontFolders()) {
        if (!std::filesystem::is_directory(folder, ec)) continue;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, options, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

FontChain::FontChain() {
    // Our own reference to SDL_ttf, never a borrowed one: another user (the desktop overlay) may
    // quit its reference first, and FreeType must outlive every face we have open.
    if (TTF_Init() != 0) {
        Log::Error(std::string("texts cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    // Stays false when the start failed; the destructor then leaves out TTF_Quit, and with no
    // faces Font returns null for every index.
    ttfStarted_ = true;
    for (const Wanted& w : kChain) {
        auto file = Resources::Locate(w.resource, {".ttf", ".ttc", ".otf"});
        if (!file) file = Locate(w.file);
        if (!file) {
            Log::Error(std::string("font ") + w.file +
                       " not found in the assets' Fonts/ nor the system font folders (Debian "
                       "package " +
                       w.package + "); its characters will not show");
            continue;
        }
        // Read when first needed: most screens never need the CJK font's 5 MB.
        faces_.push_back({w.file, *file, {}, false});
        // Pushed together with the face, so an index means the same font in both lists.
        files_.push_back(*file);
    }
}

bool FontChain::Load(Face& face) {
    if (face.read) return !face.bytes.empty();
    // Set before the attempt, so a file that fails is neither read nor logged again; empty bytes
    // then stand for the failure.
    face.read = true;
    std::error_code ec;
    auto size = std::filesystem::file_size(face.file, ec);
    std::ifstream in(face.file, std::ios::binary);
    if (!ec && size > 0 && in) {
        face.bytes.resize(static_cast<size_t>(size));
        in.read(face.bytes.data(), static_cast<std::streamsize>(size));
        // A short read is dropped whole rather than handing the font library a cut-off file.
        if (in.gcount() != static_cast<std::streamsize>(size)) face.bytes.clear();
    }
    if (face.bytes.empty()) Log::Error("font " + face.file.string() + " could not be read");
    return !face.bytes.empty();
}

// Fonts close before TTF_Quit, and the bytes they read from are members, freed only after this
// body. Failed opens are stored as null and skipped.
FontChain::~FontChain() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontChain::Font(int index, int pixelSize) {
    if (index < 0 || index >= fontCount()) return nullptr;
    // Clamped before the key is made, so sizes 0 and 1 share one open font.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(index, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    Face& face = faces_[static_cast<size_t>(index)];
    if (!Load(face)) return fonts_[key] = nullptr;
    // The stream reads from the face's bytes without copying them, so they must stay unchanged
    // while any size of the font is open. The 1 below hands the stream to SDL_ttf, which closes
    // it.
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) Log::Error("font " + face.name + " could not be opened: " + TTF_GetError());
    // A null is stored too, so a failed open is not tried again.
    fonts_[key] = font;
    return font;
}

int FontChain::FontFor(char32_t c) {
    if (auto it = fontFor_.find(c); it != fontFor_.end()) return it->second;
    int chosen = 0;
    // Coverage does not depend on the size, so one small size serves for asking. The loop stops at
    // the first match: a Latin letter found in font 0 does not cause the next file to be read.
    for (int i = 0; i < fontCount(); ++i)
        if (TTF_Font* f = Font(i, 16); f && TTF_GlyphIsProvided32(f, c)) {
            chosen = i;
            break;
        }
    fontFor_[c] = chosen;
    return chosen;
}

const FontChain::Metrics& FontChain::GlyphMetrics(int font, int pixelSize, char32_t c) {
    // Packs font, size and character into separate bits: font 1, size 24 and 'A' (0x41) give
    // 0x0100001800000041.
    unsigned long long key = (static_cast<unsigned long long>(font) << 56) ^
                             (static_cast<unsigned long long>(pixelSize) << 32) ^ c;
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    Metrics m;
    if (TTF_Font* f = Font(font, pixelSize))
        TTF_GlyphMetrics32(f, c, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
    // Without a font the zero metrics are cached. References into the map survive later
    // insertions, so callers may hold the result.
    return metrics_[key] = m;
}

int FontChain::Ascent(int font, int pixelSize) {
    TTF_Font* f = Font(font, pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
}

// Falls back to the pixel size when there is no font, as Ascent does, so lines still advance.
int FontChain::LineSkip(int pixelSize) {
    TTF_Font* f = Font(0, pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int FontChain::Kerning(int font, int pixelSize, char32_t left, char32_t right) {
    TTF_Font* f = Font(font, pixelSize);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, left, right) : 0;
}

}  // namespace bm
