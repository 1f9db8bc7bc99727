#include "platform/physics/QuickOverlap.h"

#include <btBulletCollisionCommon.h>

namespace mr {
namespace {

bool SphereBox(const btVector3& center, btScalar radius, const btBoxShape& box,
               const btTransform& boxPose) {
    const btVector3 local = boxPose.invXform(center);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 closest = local;
    closest.setMax(-half);
    closest.setMin(half);
    return (local - closest).length2() <= radius * radius;
}

bool SphereCapsule(const btVector3& center, btScalar radius, const btCapsuleShape& capsule,
                   const btTransform& capsulePose) {
    btVector3 axis(0, 0, 0);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btVector3 p = capsulePose(-axis), q = capsulePose(axis);
    const btVector3 pq = q - p;
    const btScalar length2 = pq.length2();
    btScalar t = length2 > 0 ? (center - p).dot(pq) / length2 : 0;
    t = btClamped(t, btScalar(0), btScalar(1));
    const btScalar reach = radius + capsule.getRadius();
    return (center - (p + pq * t)).length2() <= reach * reach;
}

std::optional<bool> WithSphere(const btCollisionObject& sphere, const btCollisionObject& other) {
    const auto& s = static_cast<const btSphereShape&>(*sphere.getCollisionShape());
    const btVector3 center = sphere.getWorldTransform().getOrigin();
    const btScalar radius = s.getRadius();
    const btCollisionShape& shape = *other.getCollisionShape();
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return (center - other.getWorldTransform().getOrigin()).length2() <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE:
            return SphereBox(center, radius, static_cast<const btBoxShape&>(shape),
                             other.getWorldTransform());
        case CAPSULE_SHAPE_PROXYTYPE:
            return SphereCapsule(center, radius, static_cast<const btCapsuleShape&>(shape),
                                 other.getWorldTransform());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<bool> QuickOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    if (a.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return WithSphere(a, b);
    }
    if (b.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return WithSphere(b, a);
    }
    return std::nullopt;
}

}  // namespace mr
