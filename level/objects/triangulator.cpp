#include "level/objects/triangulator.h"

#include <algorithm>
#include <limits>

namespace bm {

float Triangulator::Area() const {
    const int n = static_cast<int>(m_points.size());
    float a = 0;
    for (int p = n - 1, q = 0; q < n; p = q++) {
        Vec2 pv = m_points[static_cast<size_t>(p)];
        Vec2 qv = m_points[static_cast<size_t>(q)];
        a += pv.x * qv.y - qv.x * pv.y;
    }
    return a * 0.5f;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
    float aCROSSbp = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
    float cCROSSap = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
    float bCROSScp = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
    return aCROSSbp >= 0 && bCROSScp >= 0 && cCROSSap >= 0;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    auto at = [&](int i) { return m_points[static_cast<size_t>(V[static_cast<size_t>(i)])]; };
    Vec2 A = at(u), B = at(v), C = at(w);
    // The smallest positive float, so collinear and reflex corners are never clipped.
    if (std::numeric_limits<float>::denorm_min() >
        (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x))
        return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, at(p))) return false;
    }
    return true;
}

std::vector<int> Triangulator::Triangulate() {
    std::vector<int> indices;
    complete_ = true;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;
    std::vector<int> V(static_cast<size_t>(n));
    const bool ccw = Area() > 0;
    for (int i = 0; i < n; ++i) V[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) {
            complete_ = false;
            return indices;
        }
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[static_cast<size_t>(u)]);
            indices.push_back(V[static_cast<size_t>(v)]);
            indices.push_back(V[static_cast<size_t>(w)]);
            for (int s = v, t = v + 1; t < nv; ++s, ++t)
                V[static_cast<size_t>(s)] = V[static_cast<size_t>(t)];
            --nv;
            count = 2 * nv;
        }
    }
    std::reverse(indices.begin(), indices.end());
    return indices;
}

}  // namespace bm
