#pragma once

#include <string>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// An open chain of cubic Bezier segments: anchor, handle, handle, anchor, handle, handle,
// anchor... (3k + 1 points for k segments). Segment i runs from anchor i through the two
// handles after it to anchor i + 1; the curve passes through every anchor.
class BezierPath {
public:
    // A straight segment of 10 units along +Z, so a path added without data is usable.
    BezierPath();
    // Throws std::invalid_argument unless there are 3k + 1 points (k >= 1), all finite.
    explicit BezierPath(std::vector<Vec3> points);
    // A smooth path through `anchors` (at least 2), with handles set a third of the way
    // towards the neighbouring anchors along the line through the anchors on either side.
    static BezierPath Through(const std::vector<Vec3>& anchors);

    const std::vector<Vec3>& Points() const { return _points; }
    int SegmentCount() const { return static_cast<int>(_points.size() - 1) / 3; }
    Vec3 Evaluate(int segment, float t) const;
    // The derivative with respect to t (not normalised; zero where handles coincide).
    Vec3 Derivative(int segment, float t) const;
    // An upper bound of the segment's length after `linear` (the linear part of a placement):
    // the length of its control polygon.
    float ControlPolygonLength(int segment, const glm::mat3& linear) const;

    // Why `points` cannot be a path, or empty when it can.
    static std::string Problem(const std::vector<Vec3>& points);

private:
    std::vector<Vec3> _points;
};

// Scene files write a path as its array of points, [[x, y, z], ...].
template <>
struct FieldCodec<BezierPath> {
    static Json Save(const BezierPath& v, SaveContext& c);
    static void Load(const Json& j, BezierPath& v, LoadContext& c);
};

}  // namespace mr
