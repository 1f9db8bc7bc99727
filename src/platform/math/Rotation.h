#pragma once

#include "platform/math/MathTypes.h"

namespace mr::Rotation {

// Euler angles in degrees, applied Z first, then X, then Y (the authoring convention of the
// game's data).
Quat FromEuler(const Vec3& degrees);
// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// A rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose forward (+Z) is `forward` and whose up lies in the plane of `forward`
// and `up`. A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
// Normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
Quat Lerp(const Quat& a, const Quat& b, float t);
// Angle between two rotations in degrees.
float Angle(const Quat& a, const Quat& b);

}  // namespace mr::Rotation
