/*
 * Turns a radius, a total height and an axis into a Bullet capsule at a given world scale. The
 * values arrive through Fields or through the setters, which end in ShapeChanged so that a volume
 * already in the simulation follows the new values. MakeShape hands them to the free function,
 * where scaling, limits and the choice of Bullet class are kept in one place.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/math/WorldLimits.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

template <>
struct FieldCodec<CapsuleDirection> {
    // The number is written whichever form was read, so a direction loaded as "Y" is saved as 1.
    static Json Save(const CapsuleDirection& d, SaveContext&) { return static_cast<int>(d); }
    // An integer outside 0 to 2 and an unknown name both reach the throw at the end, with `d` left
    // as it was.
    static void Load(const Json& j, CapsuleDirection& d, LoadContext&) {
        if (j.is_number_integer()) {
            int axis = j.get<int>();
            if (axis >= 0 && axis <= 2) {
                d = static_cast<CapsuleDirection>(axis);
                return;
            }
        } else if (j.is_string()) {
            const std::string name = j.get<std::string>();
            if (name == "X" || name == "Y" || name == "Z") {
                // The letters are consecutive and in the enum's order: 'Z' - 'X' is 2, the value
                // of Z.
                d = static_cast<CapsuleDirection>(name[0] - 'X');
                return;
            }
        }
        throw FieldError("expected a capsule direction (0, 1, 2 or \"X\", \"Y\", \"Z\"), got " +
                         j.dump());
    }
};

MR_REGISTER_COMPONENT(CapsuleCollider);

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height,
                                                   CapsuleDirection direction, const Vec3& scale) {
    // A mirrored object has a negative scale; its capsule has the same size as the unmirrored one.
    const Vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) {
            across = std::max(across, s[i]);
        }
    }
    // No wider or longer than the world's limit, whatever code set.
    const float r = limits::ClampExtent(radius * across, limits::MaxExtent * 0.5f);
    // Bullet's height is the distance between the cap centres.
    const float between = std::max(0.0f, limits::ClampExtent(height * s[axis]) - 2.0f * r);
    // Radius 0.5 and height 2 along Y at scale (2, 1, 1) give r = 1 and a distance of 2 - 2 = 0,
    // which is a sphere. Bullet's plain capsule lies along Y, so that case leaves the switch for
    // the last return.
    switch (direction) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(r, between);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(r, between);
        case CapsuleDirection::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, between);
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("_center", _center, {-limits::MaxCoordinate, limits::MaxCoordinate});
    v("_radius", _radius, {0.0f, limits::MaxExtent * 0.5f});
    v("_height", _height, {0.0f, limits::MaxExtent});
    v("_direction", _direction);
}

void CapsuleCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        throw std::invalid_argument("capsule radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f) {
        throw std::invalid_argument("capsule height must not be negative");
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    return MakeCapsuleShape(_radius, _height, _direction, scale);
}

}  // namespace mr
