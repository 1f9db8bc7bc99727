/*
 * Builds the UI's pictures as geometry in a unit square, independent of screen and colour. Outline
 * gives a convex ring of points, and FilledTriangles turns it into a triangle list, by cutting it
 * at a line for straight fills or by sweeping rays from the centre for radial ones. Both ways, and
 * the fan that joins the points, rely on the ring being convex. The functions share no state.
 */
#include "render/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mr::UiShapes {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int CircleSteps = 48;
constexpr int CornerSteps = 8;
// Wedges in a full turn, 3.75 degrees each.
constexpr int RadialSteps = 96;

// Points of an arc round `centre` with radii `radius`, screen-clockwise: in y-up
// coordinates that is decreasing angle.
void AddArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float from, float to, int steps) {
    // Both ends are included, so an arc gives steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / steps;
        out.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
    }
}

// The part of a convex polygon on the side of x (axis 0) or y (axis 1) <= limit.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& polygon, int axis, float limit) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const bool aIn = a[axis] <= limit;
        const bool bIn = b[axis] <= limit;
        if (aIn) {
            out.push_back(a);
        }
        // An edge that crosses the limit adds its crossing point. Since its ends lie on different
        // sides, the divisor cannot be zero. Cutting the unit square at x = 0.25 turns its top
        // edge's crossing into (0.25, 1).
        if (aIn != bIn) {
            const float t = (limit - a[axis]) / (b[axis] - a[axis]);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// Joins every edge to the first point: n points give n - 2 triangles, and fewer than three give
// none.
std::vector<Vec2> Fan(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> triangles;
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }
    return triangles;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where a ray from `origin` along `direction` leaves a convex polygon around the origin.
Vec2 Exit(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 direction) {
    std::optional<float> nearest;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - a;
        const float denominator = Cross(direction, edge);
        // An edge parallel to the ray has no single crossing.
        if (std::abs(denominator) < 1e-9f) {
            continue;
        }
        // Solves origin + t * direction = a + u * edge: t is the way along the ray, u the place on
        // the edge.
        const float t = Cross(a - origin, edge) / denominator;
        const float u = Cross(a - origin, direction) / denominator;
        // Hits behind the origin are dropped. The slack on u lets a ray through a corner meet an
        // edge in spite of rounding.
        if (t >= 0.0f && u >= -1e-6f && u <= 1.0f + 1e-6f && (!nearest || t < *nearest)) {
            nearest = t;
        }
    }
    // Without a hit the origin itself is returned, which makes the wedge empty.
    return origin + direction * nearest.value_or(0.0f);
}

}  // namespace

bool IsKnownPicture(std::string_view sprite) {
    return sprite.empty() || sprite == "Circle" || sprite == "Rounded" || sprite == "Triangle" ||
           sprite == "Pill" || SwitchState(sprite).has_value();
}

std::optional<bool> SwitchState(std::string_view sprite) {
    if (sprite == "ToggleOn") {
        return true;
    }
    if (sprite == "ToggleOff") {
        return false;
    }
    return std::nullopt;
}

std::vector<Vec2> Outline(std::string_view sprite, float aspect) {
    std::vector<Vec2> outline;
    if (sprite == "Circle") {
        AddArc(outline, Vec2(0.5f), Vec2(0.5f), Pi * 0.5f, Pi * 0.5f - 2.0f * Pi, CircleSteps);
        outline.pop_back();  // the last point repeats the first
    } else if (sprite == "Rounded" || sprite == "Pill" || SwitchState(sprite)) {
        // A quarter of the shorter side (half of it for a pill), in unit-square units of each
        // axis.
        const float share = sprite == "Rounded" ? 0.25f : 0.5f;
        // `side` is a share of the height; dividing by the aspect turns it into a share of the
        // width. A rounded 200 by 100 rectangle has r = (0.125, 0.25), 25 pixels on both axes.
        const float side = share * std::min(aspect, 1.0f);
        const Vec2 r(side / std::max(aspect, 1e-6f), side);
        // The arcs run clockwise from the left side, and the straight sides arise from joining one
        // arc's end to the next one's start.
        AddArc(outline, Vec2(r.x, 1.0f - r.y), r, Pi, Pi * 0.5f, CornerSteps);
        AddArc(outline, Vec2(1.0f - r.x, 1.0f - r.y), r, Pi * 0.5f, 0.0f, CornerSteps);
        AddArc(outline, Vec2(1.0f - r.x, r.y), r, 0.0f, -Pi * 0.5f, CornerSteps);
        AddArc(outline, Vec2(r.x, r.y), r, -Pi * 0.5f, -Pi, CornerSteps);
    } else if (sprite == "Triangle") {
        outline = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    } else {
        outline = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    }
    return outline;
}

std::vector<Vec2> FilledTriangles(const std::vector<Vec2>& outline, ImageFill method,
                                  float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    switch (method) {
        case ImageFill::None:
            return Fan(outline);
        case ImageFill::Horizontal:
            // At zero the cut would still keep the points lying on the edge, so an empty fill is
            // returned outright.
            return amount <= 0.0f ? std::vector<Vec2>{} : Fan(ClipBelow(outline, 0, amount));
        case ImageFill::Vertical:
            return amount <= 0.0f ? std::vector<Vec2>{} : Fan(ClipBelow(outline, 1, amount));
        case ImageFill::Radial: {
            std::vector<Vec2> triangles;
            const Vec2 centre(0.5f);
            // Rounding up gives even a tiny fill one wedge, while zero gives none; 0.25 gives 24.
            const int steps = static_cast<int>(std::ceil(amount * RadialSteps));
            // Clockwise from the top: the angle from straight up grows towards +x.
            auto boundary = [&](float turn) {
                const float a = turn * 2.0f * Pi;
                return Exit(outline, centre, Vec2(std::sin(a), std::cos(a)));
            };
            for (int i = 0; i < steps; ++i) {
                // Wedges divide `amount` evenly, so the last one ends at the fill's edge instead
                // of at a multiple of the step.
                const float from = amount * static_cast<float>(i) / steps;
                const float to = amount * static_cast<float>(i + 1) / steps;
                triangles.insert(triangles.end(), {centre, boundary(from), boundary(to)});
            }
            return triangles;
        }
    }
    return {};
}

float Area(const std::vector<Vec2>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // The absolute value makes the winding irrelevant; the full square gives 0.5 + 0.5 = 1.
        area += std::abs(Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i])) *
                0.5f;
    }
    return area;
}

}  // namespace mr::UiShapes
