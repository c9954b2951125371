#pragma once
// The fonts every text is drawn with, in fallback order: DejaVu Sans (Latin with accents,
// Greek, Cyrillic), then WenQuanYi Micro Hei (Chinese, Japanese kana, Korean). Each character
// takes the first font that has it. A font is looked for in the assets' "Fonts/" folder first,
// then by file name in the system's font folders (Debian's fonts-dejavu-core and
// fonts-wqy-microhei put them under /usr/share/fonts); a missing one is logged once and the
// chain goes on without it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace bm {

class FontChain {
public:
    struct Metrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };

    static FontChain& Get();
    ~FontChain();

    int fontCount() const { return static_cast<int>(faces_.size()); }
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // Whether a font's file has been read: each is read only once a text needs it.
    bool IsRead(int index) const {
        return index >= 0 && index < fontCount() && faces_[static_cast<size_t>(index)].read;
    }
    // The first font that has the character; 0 when none has it (it shows that font's box).
    int FontFor(char32_t character);
    // Null without fonts.
    TTF_Font* Font(int index, int pixelSize);
    const Metrics& GlyphMetrics(int font, int pixelSize, char32_t character);
    int Ascent(int font, int pixelSize);
    int LineSkip(int pixelSize);  // of the first font: every line of a text shares it
    int Kerning(int font, int pixelSize, char32_t left, char32_t right);

private:
    FontChain();
    struct Face {
        std::string name;
        std::filesystem::path file;
        std::vector<char> bytes;
        bool read = false;
    };
    // Reads the face's file once, in one read of its size; false (logged) when it cannot.
    static bool Load(Face& face);
    static std::optional<std::filesystem::path> Locate(const std::string& fileName);

    std::vector<Face> faces_;
    std::vector<std::filesystem::path> files_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<char32_t, int> fontFor_;
    std::unordered_map<unsigned long long, Metrics> metrics_;
    bool ttfStarted_ = false;
};

}  // namespace bm
