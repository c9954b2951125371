/*
 * Turns an outline into convex pieces with a bounded point count. DecomposeConvex welds and
 * straightens the points, makes them counter-clockwise, and returns early if the result is already
 * convex and small enough. Otherwise it cuts triangles off by ear clipping and merges neighbours
 * greedily. The work between cutting and output is done on indices into the cleaned points, so
 * shared edges are matched by exact integer comparison instead of by coordinates.
 */
#include "engine/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

constexpr float kWeld = 1e-5f;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. The convexity and ear tests rely
// on this sign.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

std::vector<Vec2> Clean(std::span<const Vec2> in) {
    std::vector<Vec2> pts;
    for (Vec2 p : in)
        if (pts.empty() || (p - pts.back()).SqrLength() > kWeld * kWeld) pts.push_back(p);
    // An outline that repeats its first point at the end would otherwise keep a zero-length
    // closing edge.
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= kWeld * kWeld)
        pts.pop_back();
    // Drop corners that turn by nothing; repeat until none is left.
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i],
                 c = pts[(i + 1) % pts.size()];
            // Dividing by both edge lengths leaves the sine of the turn, so the test does not
            // depend on the outline's size; the floor avoids dividing by zero.
            float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
            if (std::fabs(Cross(a, b, c)) / scale < 1e-6f) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    return pts;
}

// Expects counter-clockwise order; a clockwise outline would fail at its first real corner.
bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Points on the border count as inside, so a vertex touching a candidate ear blocks it.
bool InsideOrOn(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over a counter-clockwise outline; triangles as index triples.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& p) {
    std::vector<int> v(p.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    std::vector<std::vector<int>> out;
    // Counts tries since the last ear; the reset after each cut gives the smaller outline a fresh
    // allowance.
    size_t guard = 0;
    size_t i = 0;
    while (v.size() > 3) {
        if (guard++ > 2 * v.size()) return out;  // no ear: the outline crosses itself
        size_t n = v.size();
        int a = v[(i + n - 1) % n], b = v[i % n], c = v[(i + 1) % n];
        bool ear = Cross(p[a], p[b], p[c]) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            int q = v[k];
            if (q == a || q == b || q == c) continue;
            if (InsideOrOn(p[a], p[b], p[c], p[q])) ear = false;
        }
        if (ear) {
            out.push_back({a, b, c});
            v.erase(v.begin() + static_cast<long>(i % n));
            guard = 0;
            if (i >= v.size()) i = 0;
        } else {
            i = (i + 1) % n;
        }
    }
    // The last three corners are kept only if they still wind counter-clockwise with some area.
    if (Cross(p[v[0]], p[v[1]], p[v[2]]) > 0) out.push_back({v[0], v[1], v[2]});
    return out;
}

// Joins two pieces that share the edge u-v (u->v in a, v->u in b).
std::vector<int> Join(const std::vector<int>& a, const std::vector<int>& b, size_t ai, size_t bi) {
    // For a = {0,1,2}, b = {0,2,3}, ai = 2 and bi = 0, the shared edge is 2-0 and the result is
    // {0,1,2,3}.
    std::vector<int> out;
    // a from its edge's end round to its start, then b likewise, without repeating the ends.
    for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(ai + 1 + k) % a.size()]);
    for (size_t k = 1; k + 1 < b.size(); ++k) out.push_back(b[(bi + 1 + k) % b.size()]);
    return out;
}

// The small negative tolerance lets rounding on nearly straight corners pass, so such merges are
// not refused.
bool ConvexIndices(const std::vector<Vec2>& p, const std::vector<int>& poly) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (Cross(p[poly[i]], p[poly[(i + 1) % poly.size()]], p[poly[(i + 2) % poly.size()]]) <
            -1e-7f)
            return false;
    return true;
}

}  // namespace

float SignedArea2(std::span<const Vec2> outline) {
    float a = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        a += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return a;
}

std::vector<std::vector<Vec2>> DecomposeConvex(std::span<const Vec2> outline, int maxVertices) {
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) return {};
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) return {p};

    std::vector<std::vector<int>> pieces = Triangulate(p);
    // Greedy merging of neighbours while the union stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t x = 0; x < pieces.size() && !merged; ++x)
            for (size_t y = x + 1; y < pieces.size() && !merged; ++y) {
                const auto &a = pieces[x], &b = pieces[y];
                // The two shared corners are counted once: two triangles make 3 + 3 - 2 = 4
                // points.
                if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
                for (size_t ai = 0; ai < a.size() && !merged; ++ai)
                    for (size_t bi = 0; bi < b.size(); ++bi) {
                        // Both pieces are counter-clockwise, so a common edge runs in opposite
                        // directions in them.
                        if (a[ai] != b[(bi + 1) % b.size()] || a[(ai + 1) % a.size()] != b[bi])
                            continue;
                        std::vector<int> joined = Join(a, b, ai, bi);
                        if (!ConvexIndices(p, joined)) break;
                        pieces[x] = std::move(joined);
                        // y is greater than x, so erasing it leaves piece x in place; the search
                        // then restarts, as the grown piece may have new neighbours.
                        pieces.erase(pieces.begin() + static_cast<long>(y));
                        merged = true;
                        break;
                    }
            }
    }
    std::vector<std::vector<Vec2>> out;
    for (auto& piece : pieces) {
        std::vector<Vec2> pts;
        for (int i : piece) pts.push_back(p[i]);
        // Merging can leave straight corners behind, so the points are cleaned again.
        out.push_back(Clean(pts));
        if (out.back().size() < 3) out.pop_back();
    }
    return out;
}

}  // namespace bm
