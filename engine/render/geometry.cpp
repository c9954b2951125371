/*
 * Turns polylines and nine-sliced quads into vertices and index triples in a Geometry. Each shape
 * adds its vertices first and then builds triangles from the indices Add returned. The append
 * functions never clear their output, so several shapes can gather in one Geometry before Draw
 * passes them to a DrawList as a single call.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace bm {
namespace {

// A quarter turn that keeps the length: (1, 0) becomes (0, 1).
Vec2 Perp(Vec2 d) {
    return {-d.y, d.x};
}

// A fan about center from direction a to direction b (unit vectors) the short way round.
void Fan(Geometry& out, Vec2 center, float radius, Vec2 a, Vec2 b, int steps, SDL_Color c) {
    float from = std::atan2(a.y, a.x), to = std::atan2(b.y, b.x);
    // Both angles lie within -pi to pi, so their difference can go the long way round: from 170 to
    // -170 degrees gives -340, which the loops below bring to 20.
    float sweep = to - from;
    while (sweep > math::kPi) sweep -= 2 * math::kPi;
    while (sweep < -math::kPi) sweep += 2 * math::kPi;
    int mid = out.Add(center, c);
    int prev = out.Add(center + a * radius, c);
    // steps counts the points between the two ends, so there are steps + 1 triangles and the last
    // one lands on b.
    for (int i = 1; i <= steps + 1; ++i) {
        float angle = from + sweep * static_cast<float>(i) / static_cast<float>(steps + 1);
        int next = out.Add(center + Vec2{std::cos(angle), std::sin(angle)} * radius, c);
        out.Triangle(mid, prev, next);
        prev = next;
    }
}

// A half disc at an end: from +normal round through dir to -normal.
void Cap(Geometry& out, Vec2 center, float radius, Vec2 dir, int steps, SDL_Color c) {
    Vec2 n = Perp(dir);
    int mid = out.Add(center, c);
    int prev = out.Add(center + n * radius, c);
    for (int i = 1; i <= steps + 1; ++i) {
        float angle = math::kPi * static_cast<float>(i) / static_cast<float>(steps + 1);
        // At angle 0 this is n, halfway it is dir, and at pi it is -n.
        Vec2 d = n * std::cos(angle) + dir * std::sin(angle);
        int next = out.Add(center + d * radius, c);
        out.Triangle(mid, prev, next);
        prev = next;
    }
}

}  // namespace

SDL_Color ToSdlColor(Color c) {
    // Clamping first keeps the cast within a byte, and adding a half rounds to nearest: 0.5 gives
    // 128.
    auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void Geometry::Draw(DrawList& list, SDL_Texture* texture) const {
    if (indices.empty()) return;
    list.Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

void AppendPolyline(Geometry& out, std::span<const PolylinePoint> in, bool loop, int cornerVertices,
                    int capVertices) {
    std::vector<PolylinePoint> p;
    // Points within a thousandth of a pixel of the last one kept are dropped, since a segment
    // without length has no direction to offset along.
    for (const PolylinePoint& q : in)
        if (p.empty() || (q.position - p.back().position).SqrLength() > 1e-6f) p.push_back(q);
    // A loop may repeat its first point at the end; the closing segment would then have no length.
    if (loop && p.size() > 2 && (p.front().position - p.back().position).SqrLength() <= 1e-6f)
        p.pop_back();
    if (p.size() == 1) {
        if (capVertices > 0) {
            Cap(out, p[0].position, p[0].width / 2, {1, 0}, capVertices, ToSdlColor(p[0].color));
            Cap(out, p[0].position, p[0].width / 2, {-1, 0}, capVertices, ToSdlColor(p[0].color));
        }
        return;
    }
    if (p.size() < 2) return;
    // Two points cannot enclose anything, so they are drawn as an open line and may get caps.
    loop = loop && p.size() > 2;
    size_t n = p.size();
    size_t segments = loop ? n : n - 1;
    auto dir = [&](size_t s) { return (p[(s + 1) % n].position - p[s].position).Normalized(); };

    if (cornerVertices <= 0) {
        // One strip, each point offset along the mitre of its two segments.
        std::vector<int> left(n), right(n);
        for (size_t i = 0; i < n; ++i) {
            bool first = i == 0 && !loop, last = i == n - 1 && !loop;
            // Adding n before subtracting keeps the unsigned index from wrapping below zero at i =
            // 0.
            Vec2 dIn = first ? dir(0) : dir((i + n - 1) % n);
            Vec2 dOut = last ? dir(n - 2) : dir(i);
            Vec2 nIn = Perp(dIn), nOut = Perp(dOut);
            Vec2 miter = (nIn + nOut).Normalized();
            float cos = Vec2::Dot(miter, nOut);
            if (miter.SqrLength() == 0 || cos < 0.25f) {
                miter = nOut;  // too sharp to mitre: cut off at four widths
                cos = 1;
            }
            // Dividing by the cosine keeps the strip's full width on both sides of the bend: at a
            // right angle, width 10 gives an offset of about 7.07 instead of 5.
            Vec2 offset = miter * (p[i].width / 2 / cos);
            SDL_Color c = ToSdlColor(p[i].color);
            left[i] = out.Add(p[i].position + offset, c);
            right[i] = out.Add(p[i].position - offset, c);
        }
        for (size_t s = 0; s < segments; ++s) {
            size_t t = (s + 1) % n;
            out.Quad(left[s], left[t], right[t], right[s]);
        }
    } else {
        // A quad per segment and a round fan on the outside of every corner.
        for (size_t s = 0; s < segments; ++s) {
            size_t t = (s + 1) % n;
            Vec2 nn = Perp(dir(s));
            SDL_Color ca = ToSdlColor(p[s].color), cb = ToSdlColor(p[t].color);
            int a0 = out.Add(p[s].position + nn * (p[s].width / 2), ca);
            int a1 = out.Add(p[t].position + nn * (p[t].width / 2), cb);
            int b1 = out.Add(p[t].position - nn * (p[t].width / 2), cb);
            int b0 = out.Add(p[s].position - nn * (p[s].width / 2), ca);
            out.Quad(a0, a1, b1, b0);
        }
        // The ends of an open line have no corner; on a loop every point has one.
        for (size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) {
            Vec2 dIn = dir((i + n - 1) % n), dOut = dir(i);
            float turn = Vec2::Cross(dIn, dOut);
            // A line doubling straight back also has a cross product near zero, but its dot
            // product is negative, so it still gets its fan.
            if (std::fabs(turn) < 1e-6f && Vec2::Dot(dIn, dOut) > 0) continue;
            Vec2 a = Perp(dIn), b = Perp(dOut);
            // With a positive turn Perp points to the inside of the corner, where the quads
            // already overlap. Going from (1, 0) to (0, 1), the gap lies between (0, -1) and (1,
            // 0), hence the flip.
            if (turn > 0) {
                a = -a;
                b = -b;
            }
            Fan(out, p[i].position, p[i].width / 2, a, b, cornerVertices, ToSdlColor(p[i].color));
        }
    }
    if (!loop && capVertices > 0) {
        // dir points along the line, so the start needs it reversed to bulge outwards.
        Cap(out, p[0].position, p[0].width / 2, -dir(0), capVertices, ToSdlColor(p[0].color));
        Cap(out, p[n - 1].position, p[n - 1].width / 2, dir(n - 2), capVertices,
            ToSdlColor(p[n - 1].color));
    }
}

void AppendSliced(Geometry& out, const Vec2 c[4], SlicedBorder q, SlicedBorder t, SDL_Color color,
                  bool flipX, bool flipY) {
    // Borders wider than the quad share it.
    float sx = q.left + q.right > 1 ? 1 / (q.left + q.right) : 1;
    float sy = q.bottom + q.top > 1 ? 1 / (q.bottom + q.top) : 1;
    // Only the quad's borders are scaled, not the texture's. Left 0.8 and right 0.4 shrink to
    // about 0.67 and 0.33, so the middle column has no width and the borders do not cross.
    float xs[4] = {0, q.left * sx, 1 - q.right * sx, 1};
    float ys[4] = {0, q.bottom * sy, 1 - q.top * sy, 1};
    float us[4] = {0, t.left, 1 - t.right, 1};
    float vs[4] = {1, 1 - t.bottom, t.top, 0};  // v counts from the top of the image
    // Indices start after whatever the Geometry already holds.
    int base = static_cast<int>(out.vertices.size());
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Bilinear across the (possibly turned) quad.
            Vec2 bottom = Vec2::Lerp(c[0], c[1], xs[i]), top = Vec2::Lerp(c[3], c[2], xs[i]);
            Vec2 p = Vec2::Lerp(bottom, top, ys[j]);
            float u = flipX ? 1 - us[i] : us[i], v = flipY ? 1 - vs[j] : vs[j];
            out.Add(p, color, {u, v});
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // The grid is stored in rows of four, so a + 4 is the point one row up: with base 0
            // the middle cell uses 5, 6, 10 and 9.
            int a = base + j * 4 + i;
            out.Quad(a, a + 1, a + 5, a + 4);
        }
}

}  // namespace bm
