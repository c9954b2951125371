/*
 * Records a frame's drawing calls as plain data, so that two frames can be compared before
 * anything is drawn, and plays them on an SDL renderer. The recording methods append commands;
 * geometry goes into shared vertex and index arrays, which a command addresses by offset and
 * count. Damage compares two lists call by call and gives the few rectangles that differ. Play can
 * then redraw one such rectangle, leave out calls hidden under an opaque one and start from a
 * picture of the first calls. Both rely on Cover for the area a call surely paints over.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bm {
namespace {
bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// An opaque texture is copied without blending; drawn faded, it blends for that one call.
bool BlendWhileFaded(SDL_Texture* texture, bool faded) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (!faded || !texture || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        mode != SDL_BLENDMODE_NONE)
        return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // True obliges the caller to set SDL_BLENDMODE_NONE again after drawing; otherwise
    // OpaqueTexture would no longer take the texture for opaque.
    return true;
}
}  // namespace

// Offsets count too, so two geometry calls are equal only if their data lies at the same place in
// both lists. SameDrawing compares without regard to offsets.
bool DrawList::Command::operator==(const Command& o) const {
    return op == o.op && Same(color, o.color) && texture == o.texture && Same(rect, o.rect) &&
           Same(clip, o.clip) && firstVertex == o.firstVertex && vertexCount == o.vertexCount &&
           firstIndex == o.firstIndex && indexCount == o.indexCount;
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::ClearTarget(SDL_Color color) {
    commands_.push_back({Op::ClearTarget, color, nullptr, {}, {}, 0, 0, 0, 0});
}

// The rectangle is copied into the command, so the caller's need not outlive the call. Null
// records the lifting of the clip.
void DrawList::SetClip(const SDL_Rect* clip) {
    commands_.push_back(
        {clip ? Op::Clip : Op::NoClip, {}, nullptr, {}, clip ? *clip : SDL_Rect{}, 0, 0, 0, 0});
}

void DrawList::FillRect(SDL_Color color, const SDL_FRect& rect) {
    commands_.push_back({Op::Fill, color, nullptr, rect, {}, 0, 0, 0, 0});
}

void DrawList::Copy(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& rect) {
    // A Copy uses the clip field for the part of the texture to draw; left empty, Play takes it as
    // the whole texture.
    commands_.push_back({Op::Copy, mod, texture, rect, {}, 0, 0, 0, 0});
}

void DrawList::Copy(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& rect,
                    const SDL_Rect& source) {
    commands_.push_back({Op::Copy, mod, texture, rect, source, 0, 0, 0, 0});
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount) {
    if (indexCount <= 0) return;
    // The offsets are the array sizes before the new data is appended. Indices stay relative to
    // the call's own first vertex: a second quad recorded after four vertices has firstVertex 4
    // but still uses indices 0 to 3.
    Command c{Op::Geometry,
              {},
              texture,
              {},
              {},
              static_cast<std::uint32_t>(vertices_.size()),
              static_cast<std::uint32_t>(vertexCount),
              static_cast<std::uint32_t>(indices_.size()),
              static_cast<std::uint32_t>(indexCount)};
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(c);
}

bool DrawList::operator==(const DrawList& other) const {
    if (commands_ != other.commands_ || vertices_.size() != other.vertices_.size() ||
        indices_ != other.indices_)
        return false;
    // SDL_Vertex is floats and bytes without padding: its bytes are its value.
    return vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                            vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

SDL_FRect DrawList::Bounds(const Command& c) const {
    // Returned as recorded, so a negative width or height stays negative; Cover and Play put the
    // edges in order themselves.
    if (c.op == Op::Fill || c.op == Op::Copy) return c.rect;
    if (c.op != Op::Geometry || c.vertexCount == 0) return {0, 0, 0, 0};
    // Starting far outside lets the first vertex set all four edges. Vertices that no triangle
    // uses count as well, so the box may be larger than the drawing but not smaller.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const SDL_FPoint& p = vertices_[c.firstVertex + i].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Compares what is drawn, not where its data lies: a call whose vertices moved from offset 0 to 4
// because an earlier call grew is still the same. Textures are compared as pointers, not by their
// pixels.
bool DrawList::SameDrawing(const Command& c, const DrawList& other, const Command& o) const {
    if (c.op != o.op || !Same(c.color, o.color) || c.texture != o.texture ||
        !Same(c.rect, o.rect) || !Same(c.clip, o.clip) || c.vertexCount != o.vertexCount ||
        c.indexCount != o.indexCount)
        return false;
    if (c.op != Op::Geometry) return true;
    return std::memcmp(vertices_.data() + c.firstVertex, other.vertices_.data() + o.firstVertex,
                       c.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indices_.begin() + c.firstIndex,
                      indices_.begin() + c.firstIndex + c.indexCount,
                      other.indices_.begin() + o.firstIndex);
}

namespace {
bool OpaqueTexture(SDL_Texture* texture) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // A texture that is null or cannot be queried counts as not opaque, the answer that hides
    // nothing.
    return texture && SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

// Four opaque corners of an upright rectangle, split into two triangles along a diagonal.
bool OpaqueRectangle(const SDL_Vertex* v, std::uint32_t count, const int* index,
                     std::uint32_t indexCount) {
    if (count != 4 || indexCount != 6) return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (v[i].color.a != 255) return false;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    int corners = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const SDL_FPoint& p = v[i].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        // One bit for each corner: the right side adds 1 and the larger y adds 2, so the corner at
        // (x1, y1) sets bit 3, worth 8. All four give 15. A rectangle of no width matches x1
        // everywhere, reaches only 2 + 8 = 10 and is refused.
        corners |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
    }
    if (corners != 15) return false;
    // The two triangles share exactly two corners, and those lie across from each other.
    int shared[2], n = 0;
    // For the indices 0, 1, 2, 0, 2, 3 the shared corners are 0 and 2.
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b)
            if (index[a] == index[b]) {
                if (n == 2) return false;
                shared[n++] = index[a];
            }
    if (n != 2) return false;
    // A triangle that repeats a corner has no area and would leave its half bare.
    for (int t = 0; t < 6; t += 3)
        if (index[t] == index[t + 1] || index[t] == index[t + 2] || index[t + 1] == index[t + 2])
            return false;
    const SDL_FPoint &p = v[shared[0]].position, &q = v[shared[1]].position;
    // Sharing a side instead of a diagonal, the triangles would overlap and leave a quarter of the
    // rectangle bare.
    return p.x != q.x && p.y != q.y;
}
}  // namespace

// Gives the rectangle, in frame units, that the call surely fills with opaque pixels, cut to the
// clip, or an empty one if there is none. When in doubt it must come out too small: that only
// costs extra drawing, while too large a cover would make callers skip pixels that still need
// painting.
SDL_Rect DrawList::Cover(const Command& c, const SDL_Rect* clip, float scale, int width,
                         int height) const {
    // Clear and clip commands match none of the cases below and so cover nothing.
    bool opaque = false;
    if (c.op == Op::Fill) opaque = c.color.a == 255;
    if (c.op == Op::Copy) opaque = c.color.a == 255 && OpaqueTexture(c.texture);
    if (c.op == Op::Geometry)
        opaque = (!c.texture || OpaqueTexture(c.texture)) &&
                 OpaqueRectangle(vertices_.data() + c.firstVertex, c.vertexCount,
                                 indices_.data() + c.firstIndex, c.indexCount);
    if (!opaque) return {0, 0, 0, 0};
    SDL_FRect b = Bounds(c);
    float x0 = std::min(b.x, b.x + b.w), x1 = std::max(b.x, b.x + b.w);
    float y0 = std::min(b.y, b.y + b.h), y1 = std::max(b.y, b.y + b.h);
    // Edges are rounded when scaled: trust only what lies a few output pixels inside them,
    // or an edge at the frame's own, which the renderer's rounding keeps there.
    int margin = static_cast<int>(std::ceil(3 / scale));
    float near = 0.5f / scale;
    // At scale 1 in a frame 1080 wide, a rectangle from 10 to 500 is trusted from 13 to 497, while
    // one from 0 to 1080 gets -3 to 1083 and so covers the full width.
    int left = x0 < near ? -margin : static_cast<int>(std::ceil(x0)) + margin;
    int top = y0 < near ? -margin : static_cast<int>(std::ceil(y0)) + margin;
    int right = x1 > static_cast<float>(width) - 0.01f ? width + margin
                                                       : static_cast<int>(std::floor(x1)) - margin;
    int bottom = y1 > static_cast<float>(height) - 0.01f
                     ? height + margin
                     : static_cast<int>(std::floor(y1)) - margin;
    SDL_Rect r{left, top, right - left, bottom - top};
    if (r.w <= 0 || r.h <= 0) return {0, 0, 0, 0};
    if (clip) {
        SDL_Rect in;
        if (!SDL_IntersectRect(&r, clip, &in)) return {0, 0, 0, 0};
        r = in;
    }
    return r;
}

namespace {
long long Area(const SDL_Rect& r) {
    // Widened before multiplying: 50000 by 50000 does not fit a 32-bit int.
    return static_cast<long long>(r.w) * r.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
// Rectangles that overlap, or whose union costs little more than the two, become one; then the
// pairs that cost least to join are joined until few are left.
void Merge(std::vector<SDL_Rect>& rects, size_t most) {
    auto cheap = [](const SDL_Rect& a, const SDL_Rect& b) {
        // The union may be at most a quarter larger than the two areas together. Two 10 by 10
        // squares with a gap of 5 have a union of 250, and 250 * 4 = 200 * 5, so they join; with a
        // gap of 6 it is 260 and they stay apart.
        return SDL_HasIntersection(&a, &b) || Area(Union(a, b)) * 4 <= (Area(a) + Area(b)) * 5;
    };
    // The search starts over after each join, since the grown rectangle may now reach one already
    // passed over. Each join removes a rectangle, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (cheap(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    // j is larger than i, so erasing it leaves the joined rectangle in its place.
                    rects.erase(rects.begin() + static_cast<long>(j));
                    joined = true;
                    break;
                }
    }
    while (rects.size() > most) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                long long cost = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (best < 0 || cost < best) best = cost, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<long>(bj));
    }
}
}  // namespace

namespace {
// What is left of r once hidden is taken away, where that is a rectangle or two.
void Subtract(const SDL_Rect& r, const SDL_Rect& hidden, std::vector<SDL_Rect>& out) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &hidden, &in)) {
        out.push_back(r);
        return;
    }
    // The rest is made of rectangles only if hidden spans r fully in one direction. Taking {-5,
    // 30, 200, 20} from {0, 0, 100, 100} leaves {0, 0, 100, 30} and {0, 50, 100, 50}.
    bool acrossX = hidden.x <= r.x && hidden.x + hidden.w >= r.x + r.w;
    bool acrossY = hidden.y <= r.y && hidden.y + hidden.h >= r.y + r.h;
    if (acrossX && acrossY) return;
    if (acrossX) {
        if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
        if (in.y + in.h < r.y + r.h)
            out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
    } else if (acrossY) {
        if (in.x > r.x) out.push_back({r.x, r.y, in.x - r.x, r.h});
        if (in.x + in.w < r.x + r.w)
            out.push_back({in.x + in.w, r.y, r.x + r.w - in.x - in.w, r.h});
    } else {
        // A bite out of a corner, a side or the middle would leave another shape, so r is kept
        // whole: more is redrawn than needed, but nothing is missed.
        out.push_back(r);
    }
}
}  // namespace

// Walks both lists in step, so other must hold at least as many calls as this one. The result is
// nullopt when a difference cannot be boxed in: a call changed its kind, or a clear or clip
// changed, which can affect the calls after it. A result without rectangles means that no visible
// change was found.
std::optional<DrawList::Damaged> DrawList::Damage(const DrawList& other, int width, int height,
                                                  float scale) const {
    Damaged damaged;
    // Stays one past the last call if no call differs.
    damaged.firstChanged = commands_.size();
    // Which calls changed, and where the unchanged opaque ones hide what lies under them.
    std::vector<size_t> changed;
    struct Hiding {
        size_t call;
        SDL_Rect rect;
    };
    std::vector<Hiding> hiding;
    const SDL_Rect* clip = nullptr;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        const Command& o = other.commands_[i];
        if (c.op == Op::Clip) clip = &c.clip;
        if (c.op == Op::NoClip) clip = nullptr;
        // Only an unchanged call may hide others: it shows the same pixels in both frames, while a
        // changed one has to be redrawn itself.
        if (SameDrawing(c, other, o)) {
            SDL_Rect cover = Cover(c, clip, scale, width, height);
            if (cover.w > 0 && cover.h > 0) hiding.push_back({i, cover});
            continue;
        }
        if (c.op != o.op || c.op == Op::ClearTarget || c.op == Op::Clip || c.op == Op::NoClip) {
            return std::nullopt;
        }
        damaged.firstChanged = std::min(damaged.firstChanged, i);
        changed.push_back(i);
    }
    std::vector<SDL_Rect> parts, left;
    auto add = [&](const SDL_FRect& b, size_t call) {
        if (b.w <= 0 || b.h <= 0) return;
        // A pixel of margin: edges are blended into their neighbours when scaled.
        int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 2);
        int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 2);
        // A box from 10.3 to 20.7 becomes 8 to 23: rounded outward, widened by two units on either
        // side and then cut to the frame.
        int x1 = std::min(width, static_cast<int>(std::ceil(b.x + b.w)) + 2);
        int y1 = std::min(height, static_cast<int>(std::ceil(b.y + b.h)) + 2);
        if (x1 <= x0 || y1 <= y0) return;
        parts.assign(1, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        // What an opaque call drawn later covers shows that call, as it did before.
        for (const Hiding& h : hiding) {
            // A call drawn earlier lies under this one and cannot hide it.
            if (h.call < call) continue;
            left.clear();
            for (const SDL_Rect& part : parts) Subtract(part, h.rect, left);
            parts.swap(left);
            if (parts.empty()) return;
        }
        for (const SDL_Rect& r : parts) {
            bool joined = false;
            // Only the first overlapping rectangle takes r in. The result may then overlap another
            // known one, which the closing Merge joins.
            for (SDL_Rect& known : damaged.rects)
                if (SDL_HasIntersection(&known, &r)) {
                    known = Union(known, r);
                    joined = true;
                    break;
                }
            if (joined) continue;
            damaged.rects.push_back(r);
            // Many small changes (a page of text) are joined as they come, not all at the end.
            if (damaged.rects.size() > 4 * kMaxDamageRects) Merge(damaged.rects, kMaxDamageRects);
        }
    };
    for (size_t i : changed) {
        // Both the new and the old place are needed: when a picture moves from x 0 to x 50,
        // redrawing only the new place would leave its old image standing.
        add(Bounds(commands_[i]), i);
        add(other.Bounds(other.commands_[i]), i);
    }
    Merge(damaged.rects, kMaxDamageRects);
    return damaged;
}

namespace {
// An upright textured rectangle drawn pixel for pixel as two triangles (bottom left, bottom
// right, top right, top left) is copied whole instead: SDL's software renderer maps the two
// triangles of a large picture apart, a seam along the diagonal with one half shifted.
const char kCopyWhole = 0;

// Returns true if the quad was drawn here. On false nothing has been drawn and Play hands the
// triangles to SDL_RenderGeometry, so each check below may refuse whatever a plain copy could not
// reproduce.
bool CopyQuad(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, std::uint32_t count,
              const int* index, std::uint32_t indexCount) {
    if (!texture || count != 4 || indexCount != 6) return false;
    // The mark is the address of kCopyWhole, set by CopyWhole; its value plays no part.
    if (SDL_GetTextureUserData(texture) != &kCopyWhole) return false;
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (index[i] != quad[i]) return false;
    // A copy has one colour for the whole picture, so corners of different colours need the
    // triangles.
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    const SDL_FPoint &bl = v[0].position, &br = v[1].position, &tr = v[2].position,
                     &tl = v[3].position;
    if (bl.y != br.y || tl.y != tr.y || bl.x != tl.x || br.x != tr.x) return false;
    // y grows downward, so the bottom edge has the larger value. Mirrored and empty quads are left
    // to the triangles.
    if (!(br.x > bl.x) || !(bl.y > tl.y)) return false;
    // The texture part, upright too.
    const SDL_FPoint &sbl = v[0].tex_coord, &sbr = v[1].tex_coord, &str = v[2].tex_coord,
                     &stl = v[3].tex_coord;
    if (sbl.x != stl.x || sbr.x != str.x || sbl.y != sbr.y || stl.y != str.y) return false;
    if (!(sbr.x > sbl.x) || !(sbl.y > stl.y)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    // Edges are rounded and the size is taken from their difference, so neighbouring parts of a
    // texture still meet. In a texture 256 wide, 0.25 to 0.75 gives 64 to 192, a width of 128.
    SDL_Rect src{static_cast<int>(std::lround(stl.x * static_cast<float>(tw))),
                 static_cast<int>(std::lround(stl.y * static_cast<float>(th))), 0, 0};
    src.w = static_cast<int>(std::lround(sbr.x * static_cast<float>(tw))) - src.x;
    src.h = static_cast<int>(std::lround(sbl.y * static_cast<float>(th))) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    const SDL_Color& c = v[0].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int drawn = SDL_RenderCopyF(r, texture, &src, &dst);
    // Colour and alpha belong to the texture, not to the call, and would tint its next use if left
    // set.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return drawn == 0;
}
}  // namespace

void DrawList::CopyWhole(SDL_Texture* texture) {
    // This takes up the texture's user data, so a marked texture cannot carry another pointer
    // there. The cast only satisfies SDL's signature; nothing here writes through the pointer.
    SDL_SetTextureUserData(texture, const_cast<char*>(&kCopyWhole));
}

// Draws the list at the given placement. damage, in frame units, limits drawing to that rectangle.
// An underlay with a texture stands for the first under->calls calls; one without a texture ends
// playing after that many. then runs before scale and viewport are reset, so it still draws in
// frame units.
void DrawList::Play(SDL_Renderer* r, const Placement& at, const std::function<void()>& then,
                    const SDL_Rect* damage, const Underlay* under) const {
    bool placed = at.x != 0 || at.y != 0 || at.scale != 1;
    auto place = [&] {
        if (!placed) return;
        // Viewport and clip are given in scaled units; the viewport is the frame itself, so
        // nothing drawn past the frame's edge reaches the bars.
        SDL_RenderSetScale(r, at.scale, at.scale);
        // The offset is in output pixels and is divided by the scale, then rounded: 100 at scale
        // 0.5 becomes 200.
        SDL_Rect view{static_cast<int>(static_cast<float>(at.x) / at.scale + 0.5f),
                      static_cast<int>(static_cast<float>(at.y) / at.scale + 0.5f), at.width,
                      at.height};
        SDL_RenderSetViewport(r, &view);
    };
    auto clipTo = [&](const Command* c) {
        // Lifting the clip still leaves the damaged rectangle in force; without damage the null
        // pointer turns clipping off.
        if (!c || c->op == Op::NoClip) {
            SDL_RenderSetClipRect(r, damage);
        } else if (damage) {
            SDL_Rect part{0, 0, 0, 0};
            if (!SDL_IntersectRect(&c->clip, damage, &part)) part = {0, 0, 0, 0};
            // An empty clip rect would mean none at all: keep one pixel off the frame.
            if (part.w == 0 || part.h == 0) part = {-2, -2, 1, 1};
            SDL_RenderSetClipRect(r, &part);
        } else {
            SDL_RenderSetClipRect(r, &c->clip);
        }
    };
    size_t last =
        under && !under->texture ? std::min(under->calls, commands_.size()) : commands_.size();
    // The calls under the last opaque one that paints over all of the area drawn are left out.
    size_t hidden = 0;
    {
        SDL_Rect area = damage ? *damage : SDL_Rect{0, 0, at.width, at.height};
        const SDL_Rect* clip = nullptr;
        for (size_t i = 0; i < last; ++i) {
            const Command& c = commands_[i];
            if (c.op == Op::Clip) clip = &c.clip;
            if (c.op == Op::NoClip) clip = nullptr;
            SDL_Rect cover = Cover(c, clip, at.scale, at.width, at.height), in;
            // The area is painted over if cutting the cover to it changes nothing. A later match
            // replaces an earlier one, and 0 leaves out no call.
            if (SDL_IntersectRect(&cover, &area, &in) && SDL_RectEquals(&in, &area)) hidden = i;
        }
    }
    size_t first = 0;
    // The underlay is worth copying only if it reaches past the hiding call; otherwise that call,
    // still to be played, would paint over it. An underlay of more calls than the list has is not
    // used.
    if (under && under->texture && under->calls > hidden && under->calls <= commands_.size()) {
        // The calls already in the underlay are copied as one picture; the clip they leave
        // set holds for the calls after them.
        first = under->calls;
        place();
        SDL_RenderSetClipRect(r, damage);
        int w = 0, h = 0;
        SDL_QueryTexture(under->texture, nullptr, nullptr, &w, &h);
        SDL_SetTextureBlendMode(under->texture, SDL_BLENDMODE_NONE);
        // A quarter pixel over, so that the copy comes out at exactly its own size.
        SDL_FRect whole{0, 0, (static_cast<float>(w) + 0.25f) / at.scale,
                        (static_cast<float>(h) + 0.25f) / at.scale};
        SDL_RenderCopyF(r, under->texture, nullptr, &whole);
        // A ClearTarget among the calls left out would have set this for the fills that follow.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        const Command* clip = nullptr;
        // The test comes before the decrement, so the unsigned index can reach 0 without wrapping.
        // If no clip command is found, clipTo gets null and only the damage limits drawing.
        for (size_t i = first; i-- > 0;)
            if (commands_[i].op == Op::Clip || commands_[i].op == Op::NoClip) {
                clip = &commands_[i];
                break;
            }
        clipTo(clip);
    }
    // What lies wholly outside the damaged part is not handed to the renderer at all: clipped
    // away or not, SDL's software renderer still pays for each scaled copy whole.
    auto outside = [&](const Command& c) {
        // Clear and clip commands set state for later calls and must run wherever the damage lies.
        if (!damage || (c.op != Op::Fill && c.op != Op::Copy && c.op != Op::Geometry)) return false;
        SDL_FRect b = Bounds(c);
        float x0 = std::min(b.x, b.x + b.w), x1 = std::max(b.x, b.x + b.w);
        float y0 = std::min(b.y, b.y + b.h), y1 = std::max(b.y, b.y + b.h);
        return x1 < static_cast<float>(damage->x) - 1 || y1 < static_cast<float>(damage->y) - 1 ||
               x0 > static_cast<float>(damage->x + damage->w) + 1 ||
               y0 > static_cast<float>(damage->y + damage->h) + 1;
    };
    for (size_t i = first; i < last; ++i) {
        const Command& c = commands_[i];
        if (outside(c)) continue;
        bool painted = i < hidden;
        // Hidden drawing is skipped, but clears and clips still run for the state they leave.
        if (painted && (c.op == Op::Fill || c.op == Op::Copy || c.op == Op::Geometry)) continue;
        switch (c.op) {
            case Op::ClearTarget:
                // SDL_RenderClear ignores the clip and would wipe the whole target, so a filled
                // rectangle clears just the damaged part.
                if (damage) {
                    place();
                    SDL_RenderSetClipRect(r, damage);
                    SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                    if (!painted) SDL_RenderFillRect(r, damage);
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                    break;
                }
                // A full clear colours the bars around the frame too; the frame's placement is set
                // after it.
                SDL_RenderSetScale(r, 1, 1);
                SDL_RenderSetViewport(r, nullptr);
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(r);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                place();
                break;
            case Op::Clip:
            case Op::NoClip:
                clipTo(&c);
                break;
            case Op::Fill:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                // Opaque: the same pixels as blended, for a plain fill's work.
                if (c.color.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(r, &c.rect);
                if (c.color.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                break;
            case Op::Copy: {
                // Remembers whether the blend mode was changed, so that it is put back only then.
                bool faded = BlendWhileFaded(c.texture, c.color.a < 255);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyF(r, c.texture, c.clip.w > 0 && c.clip.h > 0 ? &c.clip : nullptr,
                                &c.rect);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                if (faded) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
                break;
            }
            case Op::Geometry: {
                const SDL_Vertex* v = vertices_.data() + c.firstVertex;
                // One faded corner is enough to need blending. The mode is set before CopyQuad, so
                // both ways of drawing use it.
                bool faded = BlendWhileFaded(
                    c.texture, std::any_of(v, v + c.vertexCount,
                                           [](const SDL_Vertex& p) { return p.color.a < 255; }));
                if (!CopyQuad(r, c.texture, v, c.vertexCount, indices_.data() + c.firstIndex,
                              c.indexCount))
                    SDL_RenderGeometry(r, c.texture, v, static_cast<int>(c.vertexCount),
                                       indices_.data() + c.firstIndex,
                                       static_cast<int>(c.indexCount));
                if (faded) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
                break;
            }
        }
    }
    if (then) then();
    if (placed) {
        // Later drawing starts from plain output pixels again.
        SDL_RenderSetScale(r, 1, 1);
        SDL_RenderSetViewport(r, nullptr);
    }
}

// True if the first count calls draw the same in both lists, wherever their vertices lie. A list
// shorter than count gives false, and a count of 0 gives true.
bool DrawList::SameFirst(const DrawList& other, size_t count) const {
    if (count > commands_.size() || count > other.commands_.size()) return false;
    for (size_t i = 0; i < count; ++i)
        if (!SameDrawing(commands_[i], other, other.commands_[i])) return false;
    return true;
}

}  // namespace bm
