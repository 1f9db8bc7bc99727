#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/MathTypes.h"

// The size of the world the physics can hold. Bullet works in single precision: at 100,000
// units a float's step is 1/128 of a unit, just finer than the 0.01 contact offset, so
// contacts still work there and no further. Its box trees also multiply box sides, which
// overflows a float for boxes wider than about 1e12 and corrupts the tree (a collider radius of
// 1e13 did). A level is a few hundred units long, so these limits leave a wide margin for
// tracks and none for nonsense.
namespace mr::limits {

// Largest |x|, |y| or |z| of a position (an object's, a volume's centre offset).
inline constexpr float MaxCoordinate = 1e5f;
// Largest full size of a volume along any axis (a box side, a sphere's or capsule's
// diameter, a capsule's height), the object's world scale included.
inline constexpr float MaxExtent = 1e4f;
// Largest |x|, |y| or |z| of an object's scale in a scene file.
inline constexpr float MaxScale = 1e4f;

// Within the world: every coordinate finite and no further than MaxCoordinate.
inline bool InWorld(const Vec3& p) {
    return std::abs(p.x) <= MaxCoordinate && std::abs(p.y) <= MaxCoordinate &&
           std::abs(p.z) <= MaxCoordinate;  // false for NaN as well
}

// The nearest point of the world: each coordinate clamped, NaN taken as 0.
inline Vec3 ClampToWorld(const Vec3& p) {
    auto clamp = [](float v) {
        return std::isnan(v) ? 0.0f : std::clamp(v, -MaxCoordinate, MaxCoordinate);
    };
    return {clamp(p.x), clamp(p.y), clamp(p.z)};
}

// A length as a volume may have it: its magnitude, at most `limit`, NaN taken as 0.
inline float ClampExtent(float length, float limit = MaxExtent) {
    return std::isnan(length) ? 0.0f : std::min(std::abs(length), limit);
}

// A rotation Bullet can use: the identity for one with a non-finite part or no length.
inline Quat UsableRotation(const Quat& q) {
    const float n = glm::dot(q, q);
    return std::isfinite(n) && n > 1e-12f ? q : QuatIdentity;
}

}  // namespace mr::limits
