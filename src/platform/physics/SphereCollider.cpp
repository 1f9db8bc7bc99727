/*
 * Keeps a sphere's centre and radius and builds the Bullet shape from the radius. The setters
 * store a value before calling ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <stdexcept>

#include "platform/math/WorldLimits.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("_center", _center, {-limits::MaxCoordinate, limits::MaxCoordinate});
    v("_radius", _radius, {0.0f, limits::MaxExtent * 0.5f});
}

void SphereCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        throw std::invalid_argument("sphere radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) const {
    // The sign is dropped so a mirrored axis counts by its size: radius 0.5 under scale (1, -3, 2)
    // gives 0.5 * 3 = 1.5, not 0.5 * 2 = 1.
    const Vec3 s = glm::abs(scale);
    // No wider than the world's limit, whatever code set.
    return std::make_unique<btSphereShape>(
        limits::ClampExtent(_radius * std::max({s.x, s.y, s.z}), limits::MaxExtent * 0.5f));
}

}  // namespace mr
