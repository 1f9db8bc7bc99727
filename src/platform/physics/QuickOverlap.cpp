/*
 * Decides whether two Bullet collision objects overlap by direct distance tests, for pairs made of
 * spheres, capsules and boxes. QuickOverlap picks the test from the two shape types and swaps the
 * arguments where a test expects a certain shape first. Tests with a sphere compare squared
 * distances and answer yes or no; the others weigh a distance or separation against a tolerance
 * band and stay empty inside it. An empty result means undecided, not apart, so a caller has to
 * keep it distinct from false. No state is kept between calls.
 */
#include "platform/physics/QuickOverlap.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/OverlapGeometry.h"

namespace mr {
namespace {

bool SphereBox(const btVector3& center, btScalar radius, const btBoxShape& box,
               const btTransform& boxPose) {
    // In the box's own space the box is axis-aligned around the origin, so clamping each
    // coordinate to the half extents gives its nearest point. A center inside the box clamps to
    // itself, which makes the distance 0 and the answer true. With half extents of 1 and a center
    // at (2, 2, 0), the nearest point is (1, 1, 0) and the squared distance 2: radius 1.5 overlaps
    // (2.25), radius 1.4 does not (1.96).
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
    // The center is projected onto the core segment, 0 being p and 1 being q. A capsule of no
    // height has p equal to q, so the division is skipped and the test becomes sphere against
    // sphere.
    btScalar t = length2 > 0 ? (center - p).dot(pq) / length2 : 0;
    // Beyond either end the nearest point is the end itself, which gives the round caps.
    t = btClamped(t, btScalar(0), btScalar(1));
    const btScalar reach = radius + capsule.getRadius();
    return (center - (p + pq * t)).length2() <= reach * reach;
}

// The first object must hold a sphere, since its shape is cast without a check; QuickOverlap swaps
// the pair to ensure it. The other shape's type is checked before each cast.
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

// Capsules and boxes are compared as Bullet sees them: a capsule is its core segment grown by
// its radius, a box its core box (the box less its margin) with edges rounded by the margin.
// A pair whose exact distance lies within `Tolerance` of touching is left to Bullet, whose own
// rounding decides there, so the answer is always the one Bullet's contact test gives.
// Bullet's answers and ours may differ by rounding near the boundary: a margin that grows with
// the coordinates and sizes involved, far above either's error and far below any game size.
btScalar Tolerance(const btCollisionObject& a, const btCollisionObject& b, btScalar sizes) {
    // The largest coordinate of either position, by magnitude, sets the scale, because float
    // rounding grows with distance from the origin. At 100 units out with sizes of 2, the band is
    // 0.001 + 0.00002 * 102, about 0.003 to each side of touching.
    const btVector3 pa = a.getWorldTransform().getOrigin().absolute();
    const btVector3 pb = b.getWorldTransform().getOrigin().absolute();
    const btScalar far = std::max(pa[pa.maxAxis()], pb[pb.maxAxis()]);
    return btScalar(1e-3) + btScalar(2e-5) * (far + sizes);
}

// Turns a distance into an answer only when it clears the band on one side. With reach 1 and
// tolerance 0.002, a distance of 1.003 gives false, 0.997 gives true and 1.001 stays empty. A NaN
// distance fails both comparisons and stays empty too.
std::optional<bool> Decide(btScalar distance, btScalar reach, btScalar tolerance) {
    if (distance > reach + tolerance) {
        return false;
    }
    if (distance < reach - tolerance) {
        return true;
    }
    return std::nullopt;
}

// Gives the world-space ends of the core segment, which are the centers of the two caps. The half
// height leaves out the radius, so callers add the radius to their reach.
void CapsuleSegment(const btCollisionObject& object, btVector3& p, btVector3& q) {
    const auto& capsule = static_cast<const btCapsuleShape&>(*object.getCollisionShape());
    btVector3 axis(0, 0, 0);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    p = object.getWorldTransform()(-axis);
    q = object.getWorldTransform()(axis);
}

std::optional<bool> CapsuleCapsule(const btCollisionObject& a, const btCollisionObject& b) {
    const auto& ca = static_cast<const btCapsuleShape&>(*a.getCollisionShape());
    const auto& cb = static_cast<const btCapsuleShape&>(*b.getCollisionShape());
    btVector3 p0, p1, q0, q1;
    CapsuleSegment(a, p0, p1);
    CapsuleSegment(b, q0, q1);
    const btScalar reach = ca.getRadius() + cb.getRadius();
    const btScalar sizes = reach + ca.getHalfHeight() + cb.getHalfHeight();
    // The root is needed because the tolerance is a length and cannot be added to a squared
    // distance.
    return Decide(btSqrt(SegmentSegmentDistance2(p0, p1, q0, q1)), reach, Tolerance(a, b, sizes));
}

std::optional<bool> CapsuleBox(const btCollisionObject& capsuleObject,
                               const btCollisionObject& boxObject) {
    const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleObject.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*boxObject.getCollisionShape());
    btVector3 p0, p1;
    CapsuleSegment(capsuleObject, p0, p1);
    const btTransform& boxPose = boxObject.getWorldTransform();
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    // The core box has sharp edges; adding its margin to the reach rounds them, just as the radius
    // thickens the capsule's segment.
    const btScalar reach = capsule.getRadius() + box.getMargin();
    const btScalar sizes = reach + capsule.getHalfHeight() + half[half.maxAxis()];
    // Both segment ends are moved into the box's space, where the half extents apply directly. The
    // pose only rotates and shifts, so the distance found there is the world distance.
    return Decide(btSqrt(SegmentBoxDistance2(boxPose.invXform(p0), boxPose.invXform(p1), half)),
                  reach, Tolerance(capsuleObject, boxObject, sizes));
}

// Brackets each rounded box between a larger and a smaller sharp box. If the larger ones are
// apart, so are the rounded ones; if the smaller ones overlap, so do the rounded ones. What falls
// between, such as two boxes meeting near their corners, stays empty.
std::optional<bool> BoxBox(const btCollisionObject& a, const btCollisionObject& b) {
    const auto& ba = static_cast<const btBoxShape&>(*a.getCollisionShape());
    const auto& bb = static_cast<const btBoxShape&>(*b.getCollisionShape());
    const btVector3 coreA = ba.getHalfExtentsWithoutMargin();
    const btVector3 coreB = bb.getHalfExtentsWithoutMargin();
    const btScalar marginA = ba.getMargin(), marginB = bb.getMargin();
    const btScalar sizes = coreA[coreA.maxAxis()] + coreB[coreB.maxAxis()] + marginA + marginB;
    const btScalar tolerance = Tolerance(a, b, sizes);
    const btTransform& poseA = a.getWorldTransform();
    const btTransform& poseB = b.getWorldTransform();
    // Each rounded box lies inside its sharp box (core plus margin on every side) ...
    const btVector3 outerA = coreA + btVector3(marginA, marginA, marginA);
    const btVector3 outerB = coreB + btVector3(marginB, marginB, marginB);
    if (BoxBoxSeparation(outerA, poseA, outerB, poseB) > tolerance) {
        return false;
    }
    // ... and holds the box of its core grown by margin / sqrt(3) on every side, whose corners
    // are one margin from the core.
    const btScalar inward = btScalar(0.577);
    // The factor is slightly below 1 / sqrt(3), so the inner corners stay inside the rounding.
    // With a margin of 0.04 each side grows by 0.02308, which puts a corner about 0.03998 from the
    // core's corner.
    const btVector3 innerA = coreA + btVector3(marginA, marginA, marginA) * inward;
    const btVector3 innerB = coreB + btVector3(marginB, marginB, marginB) * inward;
    // A negative separation is a depth of overlap, so the inner boxes must overlap by more than
    // the tolerance before the answer is true.
    if (BoxBoxSeparation(innerA, poseA, innerB, poseB) < -tolerance) {
        return true;
    }
    return std::nullopt;
}

// The comparison is exact: any scale other than 1 on an axis leaves the pair undecided.
bool Unscaled(const btCollisionShape& shape) {
    return shape.getLocalScaling() == btVector3(1, 1, 1);
}

}  // namespace

std::optional<bool> QuickOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    // Spheres come before the scale check, so a pair with a sphere is answered at any scale. If
    // both are spheres, the first one takes the sphere's role.
    if (a.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return WithSphere(a, b);
    }
    if (b.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return WithSphere(b, a);
    }
    if (!Unscaled(*a.getCollisionShape()) || !Unscaled(*b.getCollisionShape())) {
        return std::nullopt;
    }
    const int ta = a.getCollisionShape()->getShapeType();
    const int tb = b.getCollisionShape()->getShapeType();
    if (ta == CAPSULE_SHAPE_PROXYTYPE && tb == CAPSULE_SHAPE_PROXYTYPE) {
        return CapsuleCapsule(a, b);
    }
    if (ta == CAPSULE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) {
        return CapsuleBox(a, b);
    }
    if (ta == BOX_SHAPE_PROXYTYPE && tb == CAPSULE_SHAPE_PROXYTYPE) {
        return CapsuleBox(b, a);
    }
    if (ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) {
        return BoxBox(a, b);
    }
    return std::nullopt;
}

}  // namespace mr
