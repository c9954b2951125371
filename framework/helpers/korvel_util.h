#pragma once
// Alpha setters for the widgets that HUD and dialog animations fade: a UI image, a sprite
// renderer or a text keeps its red, green and blue; a missing target is left alone.

namespace bm {

class UiImage;
class SpriteRenderer;
class Text;

class KorvelUtil {
public:
    static void SetAlpha(UiImage* image, float alpha);
    static void SetAlpha(SpriteRenderer* sprite, float alpha);
    static void SetAlpha(Text* text, float alpha);
};

}  // namespace bm
