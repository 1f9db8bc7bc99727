#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace mr::Rotation {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // fmod of a tiny negative value can round up to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromEuler(const Vec3& degrees) {
    // Applied Z, then X, then Y: the Y rotation is the outermost factor.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of R = Ry * Rx * Rz, in double: near x = +-90 degrees the entries that hold y
    // and z shrink with cos(x), and float rounding would cost a sizeable part of a degree.
    // With m the rotation matrix (column-major m[col][row]):
    // m[2][1] = -sin(x), m[2][0] = sin(y)cos(x), m[2][2] = cos(y)cos(x),
    // m[0][1] = cos(x)sin(z), m[1][1] = cos(x)cos(z).
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    double sinX = -m[2][1];
    double cosX = std::hypot(m[0][1], m[1][1]);
    double x = std::atan2(sinX, cosX);
    double y;
    double z;
    if (cosX > 1e-7) {
        y = std::atan2(m[2][0], m[2][2]);
        // z from Ry(-y) * R = Rx * Rz, whose first row is [cos z, -sin z, 0] at any x.
        double cy = std::cos(y);
        double sy = std::sin(y);
        z = std::atan2(-(cy * m[1][0] - sy * m[1][2]), cy * m[0][0] - sy * m[0][2]);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        z = 0.0;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(static_cast<float>(glm::degrees(x))),
            Wrap360(static_cast<float>(glm::degrees(y))),
            Wrap360(static_cast<float>(glm::degrees(z)))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float length = glm::length(forward);
    if (length < 1e-6f) {
        return QuatIdentity;
    }
    Vec3 f = forward / length;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: any right axis perpendicular to forward will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? Axis::Right : Axis::Forward, f);
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quat target = glm::dot(a, b) < 0.0f ? -b : b;
    Quat q{a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
           a.z + (target.z - a.z) * t};
    return glm::normalize(q);
}

float Angle(const Quat& a, const Quat& b) {
    // From the relative rotation with atan2: acos of a dot product near 1 is off by a few
    // hundredths of a degree in float, even between equal rotations.
    Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    float s = glm::length(Vec3(d.x, d.y, d.z));
    return glm::degrees(2.0f * std::atan2(s, std::abs(d.w)));
}

}  // namespace mr::Rotation
