/*
 * Measures how close segments and boxes are by closed formulas, with no iteration and no kept
 * state. The segment functions pick candidate points, measure them through the two point helpers
 * and keep the smallest squared distance. The box pair is instead tested along separating axes,
 * which gives a signed plain length, so its result can't be compared with the squared ones.
 */
#include "platform/physics/OverlapGeometry.h"

#include <algorithm>
#include <array>

namespace mr {
namespace {

// Projects `p` onto the line and clamps to the ends: for a = (0,0,0), b = (4,0,0), p = (6,1,0), t
// is 1.5, clamped to 1, and the result 5. A zero-length segment keeps t at 0 and measures to `a`.
btScalar PointSegmentDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar length2 = ab.length2();
    btScalar t = length2 > 0 ? (p - a).dot(ab) / length2 : 0;
    t = btClamped(t, btScalar(0), btScalar(1));
    return (p - (a + ab * t)).length2();
}

// A coordinate within its half extent adds nothing, so a point inside the box gives 0.
btScalar PointBoxDistance2(const btVector3& p, const btVector3& half) {
    btScalar sum = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = std::max(btFabs(p[i]) - half[i], btScalar(0));
        sum += out * out;
    }
    return sum;
}

}  // namespace

btScalar SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                                 const btVector3& q1) {
    // The closest points inside both segments where the segments are not parallel; the
    // endpoint cases cover the rest, and parallel segments, whose interior answer rounding
    // makes unreliable.
    btScalar best =
        std::min({PointSegmentDistance2(p0, q0, q1), PointSegmentDistance2(p1, q0, q1),
                  PointSegmentDistance2(q0, p0, p1), PointSegmentDistance2(q1, p0, p1)});
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), b = d1.dot(d2);
    const btScalar denominator = a * e - b * b;
    // The denominator is a * e times the squared sine of the angle between the segments, so
    // scaling the limit by a * e makes it depend on angle alone.
    if (a > 0 && e > 0 && denominator > btScalar(1e-6) * a * e) {
        const btScalar c = d1.dot(r), f = d2.dot(r);
        const btScalar s = (b * f - c * e) / denominator;
        const btScalar t = (b * s + f) / e;
        if (s > 0 && s < 1 && t > 0 && t < 1) {
            best = std::min(best, ((p0 + d1 * s) - (q0 + d2 * t)).length2());
        }
    }
    return best;
}

btScalar SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btVector3& half) {
    // Along the segment the squared distance is a convex piecewise quadratic, its pieces split
    // where a coordinate crosses a face plane: the smallest of each piece's minimum.
    const btVector3 d = p1 - p0;
    // Room for both ends and two face planes on each of three axes: 2 + 3 * 2 = 8.
    std::array<btScalar, 8> cuts{};
    size_t count = 0;
    cuts[count++] = 0;
    cuts[count++] = 1;
    for (int i = 0; i < 3; ++i) {
        // This coordinate never crosses a plane, and dividing by it would fail.
        if (d[i] == 0) {
            continue;
        }
        for (btScalar side : {-half[i], half[i]}) {
            const btScalar t = (side - p0[i]) / d[i];
            if (t > 0 && t < 1) {
                cuts[count++] = t;
            }
        }
    }
    // At most eight: sorted in place.
    for (size_t k = 1; k < count; ++k) {
        for (size_t j = k; j > 0 && cuts[j] < cuts[j - 1]; --j) {
            std::swap(cuts[j], cuts[j - 1]);
        }
    }
    btScalar best = std::min(PointBoxDistance2(p0, half), PointBoxDistance2(p1, half));
    for (size_t k = 0; k + 1 < count; ++k) {
        const btScalar from = cuts[k], to = cuts[k + 1];
        if (!(to > from)) {
            continue;
        }
        // The piece's quadratic A t^2 + B t + C from the coordinates outside the box there.
        const btVector3 middle = p0 + d * ((from + to) * btScalar(0.5));
        btScalar quadratic = 0, linear = 0;
        for (int i = 0; i < 3; ++i) {
            // No plane is crossed within a piece, so its middle tells which coordinates are
            // outside throughout.
            if (btFabs(middle[i]) > half[i]) {
                const btScalar offset = p0[i] - (middle[i] > 0 ? half[i] : -half[i]);
                quadratic += d[i] * d[i];
                linear += 2 * offset * d[i];
            }
        }
        btScalar t = from;
        if (quadratic > 0) {
            // The constant term doesn't affect where the minimum lies. With half extents 1, from
            // (3,0,0) to (0,3,0), the piece from 1/3 to 2/3 has A = 18, B = -18, so t = 0.5 and
            // the squared distance at (1.5,1.5,0) is 0.5.
            t = btClamped(-linear / (2 * quadratic), from, to);
        }
        best = std::min(best, PointBoxDistance2(p0 + d * t, half));
    }
    return best;
}

btScalar BoxBoxSeparation(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB,
                          const btTransform& poseB) {
    const btMatrix3x3& basisA = poseA.getBasis();
    const btMatrix3x3& basisB = poseB.getBasis();
    const std::array<btVector3, 3> axesA{basisA.getColumn(0), basisA.getColumn(1),
                                         basisA.getColumn(2)};
    const std::array<btVector3, 3> axesB{basisB.getColumn(0), basisB.getColumn(1),
                                         basisB.getColumn(2)};
    const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
    btScalar most = -BT_LARGE_FLOAT;
    // `axis` is of unit length.
    auto along = [&](const btVector3& axis) {
        btScalar reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += halfA[i] * btFabs(axis.dot(axesA[i])) + halfB[i] * btFabs(axis.dot(axesB[i]));
        }
        // The largest gap wins, since one separating axis is enough: boxes of half extent 1,
        // aligned and 3 apart along x, give 3 - 2 = 1 there and -2 along y.
        most = std::max(most, btFabs(axis.dot(between)) - reach);
    };
    for (int i = 0; i < 3; ++i) {
        along(axesA[i]);
        along(axesB[i]);
    }
    // Face axes alone can miss a gap between two crossing edges.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const btVector3 axis = axesA[i].cross(axesB[j]);
            const btScalar length = axis.length();
            if (length > btScalar(1e-6)) {
                along(axis / length);
            }
        }
    }
    return most;
}

}  // namespace mr
