#pragma once
// Textures of image resources, loaded once per renderer. Images are decoded by their content;
// SVG images are rasterized at the size they are drawn (rounded up a little, so that a sprite
// that grows or shrinks reuses a few sizes instead of rasterizing every frame), and never larger
// than the window: larger art is drawn scaled up from that.

#include <SDL_pixels.h>

#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace bm {

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;  // of the source image, in its own pixels
    int height = 0;
    bool vector = false;  // an SVG image
};

// The part of a texture, from its top left corner, whose texels are all one opaque colour.
struct OneColourPart {
    int width = 0, height = 0;  // in texels; 0: none
    SDL_Color color{0, 0, 0, 0};
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and one log line the first time) for a missing or undecodable image.
    SDL_Texture* Get(const std::string& resourcePath);
    const TextureInfo& Info(const std::string& resourcePath);
    // The texture to draw an image with at about that many reference pixels.
    SDL_Texture* Get(const std::string& resourcePath, float pixelWidth, float pixelHeight);
    // Output pixels per reference pixel: SVG art is rasterized at the size the window shows.
    void SetOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1; }
    // Where a texture of this cache is one opaque colour (a plain backdrop): a part drawn from
    // there is a fill, far cheaper than a stretched copy.
    OneColourPart OneColour(SDL_Texture* texture) const;
    // A white disc with a soft rim: what particles look like without a texture of their own.
    SDL_Texture* SoftDisc();
    // A new frame is being recorded: sizes handed out before it may make room for others.
    void NewFrame() { ++frame_; }

private:
    struct Sized {
        int width, height;
        SDL_Texture* texture;
        unsigned long long usedInFrame;
    };
    void Remember(SDL_Texture* texture, const OneColourPart& plain);

    SDL_Renderer* renderer_;
    std::map<std::string, TextureInfo> textures_;
    std::map<SDL_Texture*, OneColourPart> plain_;
    std::map<std::string, std::vector<Sized>> rasterized_;
    SDL_Texture* softDisc_ = nullptr;
    float outputScale_ = 1;
    unsigned long long frame_ = 0;
};

}  // namespace bm
