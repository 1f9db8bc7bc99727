#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mr {

// World conventions: Y up, Z forward, X right (left-handed, as the game's level data is
// authored). Angles in the game's interfaces are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline const Quat QuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// An RGBA colour, components 0..1.
struct Color {
    float R = 1.0f, G = 1.0f, B = 1.0f, A = 1.0f;
    bool operator==(const Color&) const = default;
};

}  // namespace mr
