/*
 * Records each frame as a list of draw calls, compares it with the list last shown, and replays it
 * on the SDL renderer only as far as needed. Record walks the object trees for cameras and
 * renderers, sorts both and draws each camera's view; renderers under held roots are set aside for
 * DrawHeld. Render then skips the frame, redraws its damaged parts or redraws it whole, depending
 * on the policy and on what changed. Capture reads the target directly when there is no placement,
 * and otherwise draws the frame again into a texture of its own.
 */
#include "engine/render/render_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace bm {
namespace {
using HeldLists = std::vector<std::pair<const GameObject*, std::vector<Renderer*>>>;

void Collect(GameObject* o, std::vector<Camera*>& cameras, std::vector<Renderer*>* renderers,
             const std::vector<GameObject*>& heldRoots, HeldLists& held) {
    // An inactive object hides its whole subtree, since the walk stops here.
    if (!o->activeInHierarchy()) return;
    if (std::find(heldRoots.begin(), heldRoots.end(), o) != heldRoots.end()) {
        // From here down, renderers go to this root's own list, and a held root deeper in the tree
        // takes over its own part. Cameras are still gathered with the rest. An object is visited
        // once, so the entries never outgrow the reserve that keeps these pointers valid.
        held.emplace_back(o, std::vector<Renderer*>{});
        renderers = &held.back().second;
    }
    for (auto& c : o->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras.push_back(cam);
        if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers->push_back(r);
    }
    for (Transform* child : o->transform().children())
        Collect(child->gameObject(), cameras, renderers, heldRoots, held);
}
Uint8 Byte(float c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
    return static_cast<Uint8>(math::Clamp01(c) * 255.f + 0.5f);
}
}  // namespace

RenderSystem::RenderSystem(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), layers_(renderer) {}

void RenderSystem::Record(DrawList& list) {
    list.Clear();
    textures_.NewFrame();
    animating_ = false;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<GameObject*> heldRoots;
    if (heldRoots_) heldRoots = heldRoots_();
    held_.clear();
    // Filled before any pointer into it is taken: held roots may sit inside each other's trees.
    held_.reserve(heldRoots.size());
    for (GameObject* root : World::Get().roots())
        Collect(root, cameras, &renderers, heldRoots, held_);
    // Stable sorting leaves cameras of equal depth, and below it renderers of equal order, in the
    // order the tree walk found them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::stable_sort(renderers.begin(), renderers.end(), [](Renderer* a, Renderer* b) {
        int la = SortingLayers::Order(a->sortingLayerName);
        int lb = SortingLayers::Order(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    for (Renderer* renderer : renderers) animating_ = animating_ || renderer->Animating();
    // Held renderers are not drawn by Record, yet their animation still counts.
    for (auto& [root, under] : held_)
        for (Renderer* renderer : under) animating_ = animating_ || renderer->Animating();
    // Areas that no camera's viewport covers stay black.
    list.ClearTarget({0, 0, 0, 255});
    for (Camera* cam : cameras) {
        RenderContext ctx = ContextFor(cam, list);
        SDL_Rect clip{static_cast<int>(ctx.pixelRect.x), static_cast<int>(ctx.pixelRect.y),
                      static_cast<int>(ctx.pixelRect.width),
                      static_cast<int>(ctx.pixelRect.height)};
        list.SetClip(&clip);
        const Color& bg = cam->backgroundColor;
        list.FillRect({Byte(bg.r), Byte(bg.g), Byte(bg.b), 255},
                      {static_cast<float>(clip.x), static_cast<float>(clip.y),
                       static_cast<float>(clip.w), static_cast<float>(clip.h)});
        // The mask has one bit a layer: layer 3 is drawn when the bit of value 8 is set.
        for (Renderer* renderer : renderers)
            if (cam->cullingMask & (1u << renderer->gameObject()->layer())) renderer->Draw(ctx);
        list.SetClip(nullptr);
    }
    for (auto& overlay : overlays_) overlay(list);
}

RenderContext RenderSystem::ContextFor(const Camera* cam, DrawList& list) {
    RenderContext ctx;
    ctx.sdl = renderer_;
    ctx.draw = &list;
    ctx.camera = cam;
    ctx.textures = &textures_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!cam) {
        // Screen pixels as world units, origin bottom left.
        ctx.pixelRect = {0, 0, w, h};
        ctx.cameraPosition = {w / 2, h / 2};
        return ctx;
    }
    Rect r = cam->pixelRect();
    // Viewports count from the bottom; the target counts from the top.
    ctx.pixelRect = {r.x, h - r.y - r.height, r.width, r.height};
    ctx.cameraPosition = cam->transform().position().xy();
    // A viewport 1080 pixels wide with a halfWidth of 5.4 shows 10.8 units, so 100 pixels a unit.
    ctx.pixelsPerUnit = r.width / (2 * cam->halfWidth);
    return ctx;
}

// The lists are those of the latest Record, and the next one replaces them, so the reference
// should not be kept across frames. An unknown root gets a shared empty list.
const std::vector<Renderer*>& RenderSystem::HeldUnder(const GameObject* root) const {
    static const std::vector<Renderer*> none;
    for (const auto& [held, under] : held_)
        if (held == root) return under;
    return none;
}

void RenderSystem::DrawHeld(Renderer& renderer, const Camera* camera, DrawList& list,
                            const SDL_Rect* clip) {
    RenderContext ctx = ContextFor(camera, list);
    SDL_Rect view{static_cast<int>(ctx.pixelRect.x), static_cast<int>(ctx.pixelRect.y),
                  static_cast<int>(ctx.pixelRect.width), static_cast<int>(ctx.pixelRect.height)};
    SDL_Rect shown;
    if (!clip) clip = &view;
    // The caller's clip can only narrow the camera's view; with no overlap nothing is recorded.
    if (!SDL_IntersectRect(clip, &view, &shown)) return;
    list.SetClip(&shown);
    renderer.Draw(ctx);
    list.SetClip(nullptr);
}

void RenderSystem::Play(const DrawList& list, const DrawList::Placement& at, const SDL_Rect* damage,
                        const DrawList::Underlay* under) {
    // Direct overlays draw straight to the renderer during the replay. Their calls are not in the
    // list, so a change in them alone does not make two lists differ.
    list.Play(
        renderer_, at,
        [&] {
            for (auto& overlay : directOverlays_) overlay(renderer_);
        },
        damage, under);
}

void RenderSystem::Render() {
    // Noted even when the frame turns out unchanged and is not drawn, because the target is then
    // up to date as well; Capture relies on this.
    renderedAt_ = Time::frameCount();
    DrawList::Placement at;
    at.width = Screen::width();
    at.height = Screen::height();
    at.keepsPixels = true;  // the headless surface
    if (placement_) at = placement_();
    // Must come before Record, which looks up textures for this scale.
    textures_.SetOutputScale(at.scale);
    Record(recording_);
    bool samePlace = at.x == shownAt_.x && at.y == shownAt_.y && at.scale == shownAt_.scale &&
                     at.width == shownAt_.width && at.height == shownAt_.height;
    // Only the list's own calls differ: the rest of what is on the target still holds.
    bool onlyCalls = shownAny_ && !marked_ && samePlace && shownInput_ == Input::eventCount() &&
                     shownPixels_ == DrawList::pixelGeneration();
    marked_ = false;
    bool same = onlyCalls && recording_ == shown_;
    drewLastFrame_ = policy_ == Policy::EveryFrame || !same;
    // Leaving shown_ and the other shown values alone keeps the next comparison against what is
    // really on the target.
    if (!drewLastFrame_) return;
    std::optional<DrawList::Damaged> damage;
    // A partial redraw needs the old pixels still in place, and is tried only when nothing but the
    // calls has changed. Otherwise damage stays empty and the whole frame is drawn.
    if (policy_ == Policy::WhenChanged && onlyCalls && at.keepsPixels)
        damage = recording_.Damage(shown_, at.width, at.height, at.scale);
    if (damage) {
        const DrawList::Underlay* under = layers_.For(recording_, damage->firstChanged, at);
        // The list is replayed once for each damaged rectangle.
        for (const SDL_Rect& part : damage->rects) Play(recording_, at, &part, under);
    } else {
        layers_.Drop();
        Play(recording_, at);
    }
    // The list just drawn becomes the one to compare with, and the older one is reused as the
    // buffer that the next Record clears.
    std::swap(recording_, shown_);
    shownAt_ = at;
    shownPixels_ = DrawList::pixelGeneration();
    shownInput_ = Input::eventCount();
    shownAny_ = true;
    ++framesDrawn_;
}

RenderSystem::Area RenderSystem::ShownArea() const {
    DrawList::Placement at = shownAt_;
    if (!shownAny_) {
        at.width = Screen::width();
        at.height = Screen::height();
    }
    // Gives the size in output pixels: 1080x1920 at a scale of 0.375 is 405x720.
    return {at.x, at.y, static_cast<int>(std::lround(static_cast<float>(at.width) * at.scale)),
            static_cast<int>(std::lround(static_cast<float>(at.height) * at.scale))};
}

// The buffer must hold stride bytes for each row of ShownArea's height. False means an empty area
// or a failed read.
bool RenderSystem::ReadShown(std::uint8_t* pixels, int stride) const {
    Area area = ShownArea();
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    return area.width > 0 && area.height > 0 &&
           SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels, stride) == 0;
}

std::optional<Image> RenderSystem::Capture() {
    return Capture(0, 0, Screen::width(), Screen::height());
}

std::optional<Image> RenderSystem::ReadScreenPixels(int x, int y, int width, int height) {
    // Here y counts from the bottom, while Capture counts from the top: with a screen 1920 high, y
    // = 0 and a height of 100 start at row 1820.
    return Capture(x, Screen::height() - y - height, width, height);
}

std::optional<Image> RenderSystem::Capture(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    // Three bytes a pixel with no padding between rows, matching the width * 3 pitch given to SDL.
    image.rgb.resize(static_cast<size_t>(width) * height * 3);
    SDL_Rect rect{x, y, width, height};
    if (!placement_) {
        // The target is the reference frame itself: read what was drawn last, once it holds
        // the frame a window would show (headless, frames are drawn only when asked for).
        if (!shownAny_ || renderedAt_ < Time::frameCount() - 1) Render();
        if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                                 width * 3) != 0)
            return std::nullopt;
        return image;
    }
    // The window shows the frame scaled: draw it once more at the reference size, for this
    // capture only.
    SDL_Texture* frame =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          Screen::width(), Screen::height());
    if (!frame || SDL_SetRenderTarget(renderer_, frame) != 0) {
        if (frame) SDL_DestroyTexture(frame);
        Log::Error(std::string("could not capture the frame: ") + SDL_GetError());
        return std::nullopt;
    }
    // Art for the full-size frame, then back to the window's.
    textures_.SetOutputScale(1);
    DrawList list;
    // This also refills held_ and animating_, so held lists fetched earlier no longer apply.
    Record(list);
    textures_.SetOutputScale(shownAny_ ? shownAt_.scale : 1);
    DrawList::Placement at;
    at.width = Screen::width();
    at.height = Screen::height();
    Play(list, at);
    // Reads from the current render target, so it has to happen before the target is switched
    // back.
    int read =
        SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGB24, image.rgb.data(), width * 3);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(frame);
    // The window's next frame is drawn whole again.
    shownAny_ = false;
    // Checked only after the cleanup, so a failed read also restores the target and frees the
    // texture.
    if (read != 0) return std::nullopt;
    return image;
}

}  // namespace bm
