#include "render/FlatCover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mr {

std::optional<FlatCover> FlatCoverOf(const Mesh& mesh) {
    if (mesh.Positions.empty() || mesh.Indices.size() < 3) {
        return std::nullopt;
    }
    Vec3 low(mesh.Positions.front()), high(low);
    for (const Vec3& p : mesh.Positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vec3 extent = high - low;
    const float largest = std::max({extent.x, extent.y, extent.z});
    int flat = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (extent[axis] <= largest * 1e-6f) {
            flat = axis;
        }
    }
    const int a = (flat + 1) % 3;
    const int b = (flat + 2) % 3;
    if (flat < 0 || extent[a] <= 0.0f || extent[b] <= 0.0f) {
        return std::nullopt;
    }
    double filled = 0.0;
    int turn = 0;  // the sign of every triangle's winding in the (a, b) plane
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vec3& p = mesh.Positions[mesh.Indices[i]];
        const Vec3& q = mesh.Positions[mesh.Indices[i + 1]];
        const Vec3& r = mesh.Positions[mesh.Indices[i + 2]];
        const double cross =
            (static_cast<double>(q[a]) - p[a]) * (static_cast<double>(r[b]) - p[b]) -
            (static_cast<double>(q[b]) - p[b]) * (static_cast<double>(r[a]) - p[a]);
        filled += std::abs(cross) / 2.0;
        const int sign = cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
        if (sign != 0 && turn != 0 && sign != turn) {
            return std::nullopt;  // faces both ways
        }
        turn = sign != 0 ? sign : turn;
    }
    const double area = static_cast<double>(extent[a]) * extent[b];
    if (std::abs(filled - area) > area * 1e-4) {
        return std::nullopt;
    }
    FlatCover cover;
    auto corner = [&](float u, float v) {
        Vec3 c = low;
        c[a] = u;
        c[b] = v;
        return c;
    };
    // Around the rectangle the way its triangles turn, so the corners show which side is front.
    cover.Corners = {corner(low[a], low[b]), corner(high[a], low[b]), corner(high[a], high[b]),
                     corner(low[a], high[b])};
    if (turn < 0) {
        std::reverse(cover.Corners.begin(), cover.Corners.end());
    }
    return cover;
}

namespace {

// The part of a polygon in clip space where `distance` is not negative.
template <class Distance>
std::vector<Vec4> Clip(const std::vector<Vec4>& polygon, Distance distance) {
    std::vector<Vec4> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec4& p = polygon[i];
        const Vec4& q = polygon[(i + 1) % polygon.size()];
        const float dp = distance(p);
        const float dq = distance(q);
        if (dp >= 0.0f) {
            kept.push_back(p);
        }
        if ((dp >= 0.0f) != (dq >= 0.0f)) {
            kept.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    return kept;
}

}  // namespace

RowSpan CoveredRows(const FlatCover& cover, const Mat4& modelViewProjection, int width,
                    int height) {
    std::vector<Vec4> polygon;
    for (const Vec3& corner : cover.Corners) {
        polygon.push_back(modelViewProjection * Vec4(corner, 1.0f));
    }
    polygon = Clip(polygon, [](const Vec4& p) { return p.z + p.w; });  // near
    polygon = Clip(polygon, [](const Vec4& p) { return p.w - p.z; });  // far
    if (polygon.size() < 3) {
        return {};
    }
    std::vector<Vec2> screen;
    for (const Vec4& p : polygon) {
        screen.emplace_back((p.x / p.w * 0.5f + 0.5f) * static_cast<float>(width),
                            (p.y / p.w * 0.5f + 0.5f) * static_cast<float>(height));
    }
    // Seen from behind it is culled (the window draws meshes clockwise from the front) and
    // hides nothing. Window coordinates have y up, so clockwise is a negative area.
    double twiceArea = 0.0;
    for (size_t i = 0; i < screen.size(); ++i) {
        const Vec2& p = screen[i];
        const Vec2& q = screen[(i + 1) % screen.size()];
        twiceArea += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    if (twiceArea >= 0.0) {
        return {};
    }
    const float right = static_cast<float>(width);
    // Whether the polygon (convex) holds the line at height `y` from a pixel left of the
    // picture to a pixel right of it.
    auto spans = [&](float y) {
        float left = std::numeric_limits<float>::max();
        float reach = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < screen.size(); ++i) {
            const Vec2& p = screen[i];
            const Vec2& q = screen[(i + 1) % screen.size()];
            if (p.y == q.y || y < std::min(p.y, q.y) || y > std::max(p.y, q.y)) {
                continue;
            }
            const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            reach = std::max(reach, x);
        }
        return left <= -1.0f && reach >= right + 1.0f;
    };
    // A row is covered when the lines a pixel below and above its centres are: the polygon then
    // holds the band between them, and every centre of the row lies a pixel inside it.
    std::vector<bool> line(static_cast<size_t>(height) + 2);
    for (int j = 0; j < height + 2; ++j) {
        line[static_cast<size_t>(j)] = spans(static_cast<float>(j) - 0.5f);
    }
    RowSpan best;
    int first = -1;
    for (int row = 0; row <= height; ++row) {
        const bool covered =
            row < height && line[static_cast<size_t>(row)] && line[static_cast<size_t>(row) + 2];
        if (covered && first < 0) {
            first = row;
        } else if (!covered && first >= 0) {
            if (row - first > best.End - best.First) {
                best = {first, row};
            }
            first = -1;
        }
    }
    return best;
}

RowSpan LeftUncovered(RowSpan rows, RowSpan covered) {
    if (covered.Empty() || rows.Empty()) {
        return rows;
    }
    if (covered.First <= rows.First && covered.End > rows.First) {
        rows.First = std::min(covered.End, rows.End);
    }
    if (covered.End >= rows.End && covered.First < rows.End) {
        rows.End = std::max(covered.First, rows.First);
    }
    return rows;
}

}  // namespace mr
