#pragma once
// A text of the UI drawn with the font chain (Latin, Cyrillic, Chinese, Japanese, Korean):
// size, colour, alignment, wrapping or overflow across, cut or overflow at the bottom, the best
// fitting size between two bounds, line spacing and upper case.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace bm {

class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    bool upperCase = false;

    void Fields(FieldReader& f) override;
    void Draw(UiDrawContext& context, const UiNode& node) override;
    Vec2 PreferredSize() const override;

    // The width of the widest line unwrapped, and the height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size drawn, after best fit.
    int resolvedFontSize() const;
    // The layout as drawn now.
    const TextLayout& layout() const;

private:
    struct Key {
        std::string text;
        bool upperCase = false;
        TextSettings settings;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(Vec2 extent) const;
    float PixelScale() const;
    const TextLayout& LayoutFor(const Key& key) const;
    struct Measured {
        Key key;
        bool known = false;
        float width = 0, height = 0;
    };
    // The size of a layout made for measuring, kept while its key holds.
    const Measured& Measure(const Key& key, Measured& cache) const;

    mutable Key key_;
    mutable bool hasLayout_ = false;
    mutable TextLayout layout_;
    mutable Measured unwrapped_, wrapped_;
};

}  // namespace bm
