#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 Min{0.0f};
    Vec3 Max{0.0f};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return (Max - Min) * 0.5f; }
};

}  // namespace mr
