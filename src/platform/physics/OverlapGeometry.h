#pragma once

#include <LinearMath/btTransform.h>

namespace mr {

// Exact distances between the cores of Bullet's convex shapes (segments and boxes), for the
// quick overlap tests. Bullet's capsule is a segment grown by its radius and its box a smaller
// box grown by its margin, so these measure what Bullet's own queries measure.

// The squared distance between segments p0-p1 and q0-q1 (either may be a point).
btScalar SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                                 const btVector3& q1);

// The squared distance between segment p0-p1 and the box of half extents `half` centred at the
// origin, both in the box's frame.
btScalar SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btVector3& half);

// How far apart two boxes are along the axis that separates them most (box half extents and
// poses): above 0, they are at least that far apart; below 0, they overlap at least that deep
// along every axis. Axes from nearly parallel edges are left out; they would only move the
// answer by a few millionths of the boxes' size.
btScalar BoxBoxSeparation(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB,
                          const btTransform& poseB);

}  // namespace mr
