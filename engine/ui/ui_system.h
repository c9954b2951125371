#pragma once
// The UI's part of the frame: before Update it lays the canvases out and routes this frame's
// touches as pointer events; after LateUpdate it lays them out again; and it draws every root
// canvas over the world, in sorting order, through the render system's overlay, with the world
// renderers placed under the canvases sorted in among them.

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/texture_uploads.h"

struct SDL_Renderer;

namespace bm {

class RenderSystem;
class TextureCache;
class GlyphAtlas;
class DrawList;

class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    // The installed UI system, or null.
    static UiSystem* current();

    // Draws the canvases after the world on every frame the render system draws.
    void AttachRenderer(RenderSystem& renderer);

    void PreUpdate() override;
    // A finger on the screen: drags and holds are read every frame.
    bool Busy() const override;
    void LateUpdate() override;

    // Places the canvases and runs their size fitters and layout groups.
    void Layout();
    void Draw(SDL_Renderer* sdl, DrawList& list, TextureCache* sprites);

    PointerRouter& pointers() { return router_; }

private:
    std::unique_ptr<GlyphAtlas> glyphs_;
    TextureUploads uploads_;
    PointerRouter router_;
    long laidOutFrame_ = -1;
    RenderSystem* renderer_ = nullptr;
};

}  // namespace bm
