#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// An axis-aligned rectangle; `Min` is the bottom-left corner.
struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // Half-open, so two touching rectangles never both contain a point.
    bool Contains(Vec2 p) const {
        return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace mr
