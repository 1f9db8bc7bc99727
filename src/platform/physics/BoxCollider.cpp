#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <stdexcept>

#include "platform/math/WorldLimits.h"
#include "platform/physics/BulletMath.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("_center", _center, {-limits::MaxCoordinate, limits::MaxCoordinate});
    v("_size", _size, {-limits::MaxExtent, limits::MaxExtent});
}

void BoxCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        throw std::invalid_argument("box size must not be negative");
    }
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
    // Negative sizes from a scene file or a mirrored scale count by their length; no side
    // goes past the world's limit, whatever code set.
    const Vec3 full = _size * scale;
    const Vec3 half = Vec3(limits::ClampExtent(full.x), limits::ClampExtent(full.y),
                           limits::ClampExtent(full.z)) *
                      0.5f;
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet keeps the margin inside the box; a thin box gets a thinner one so it keeps its size.
    const float thinnest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(shape->getMargin(), thinnest * 0.5f));
    return shape;
}

}  // namespace mr
