/*
 * Keeps a chain of cubic segments as one flat point array in which neighbouring segments share an
 * anchor. Points given by a caller, built by Through or loaded from a scene all pass the check in
 * Problem before they are stored. The evaluators rely on that shape and turn a segment number
 * straight into an array index, so the caller must keep the segment within SegmentCount().
 */
#include "platform/paths/BezierPath.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

BezierPath::BezierPath()
    : _points{{0.0f, 0.0f, 0.0f},
              {0.0f, 0.0f, 10.0f / 3.0f},
              {0.0f, 0.0f, 20.0f / 3.0f},
              {0.0f, 0.0f, 10.0f}} {}

BezierPath::BezierPath(std::vector<Vec3> points) : _points(std::move(points)) {
    if (std::string problem = Problem(_points); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
}

std::string BezierPath::Problem(const std::vector<Vec3>& points) {
    // The test for fewer than 4 comes first, since size() - 1 would wrap around for an empty list.
    // 7 points pass (6 is divisible by 3, two segments); 8 leave a remainder of 1 and fail.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
        return "a path needs 3k + 1 control points (anchor, handle, handle, anchor, ...), at "
               "least 4; got " +
               std::to_string(points.size());
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return "control point " + std::to_string(i) + " is not a finite position";
        }
    }
    return {};
}

BezierPath BezierPath::Through(const std::vector<Vec3>& anchors) {
    if (anchors.size() < 2) {
        throw std::invalid_argument("a path through anchors needs at least 2 anchors");
    }
    const size_t n = anchors.size();
    std::vector<Vec3> points;
    points.reserve(3 * (n - 1) + 1);
    for (size_t i = 0; i < n; ++i) {
        // The tangent through the neighbours (one-sided at the ends).
        Vec3 before = anchors[i > 0 ? i - 1 : i];
        Vec3 after = anchors[i + 1 < n ? i + 1 : i];
        Vec3 tangent = after - before;
        float span = glm::length(tangent);
        // When the neighbours coincide there is no tangent, and the zero direction puts both
        // handles on the anchor. Otherwise, anchors at 0, 3 and 9 on a line give the middle one
        // handles at 2 and 5.
        Vec3 direction = span > 0.0f ? tangent / span : Vec3(0.0f);
        if (i > 0) {
            float back = glm::length(anchors[i] - anchors[i - 1]) / 3.0f;
            points.push_back(anchors[i] - direction * back);
        }
        points.push_back(anchors[i]);
        if (i + 1 < n) {
            float ahead = glm::length(anchors[i + 1] - anchors[i]) / 3.0f;
            points.push_back(anchors[i] + direction * ahead);
        }
    }
    return BezierPath(std::move(points));
}

Vec3 BezierPath::Evaluate(int segment, float t) const {
    // Segment 1 starts at point 3 and ends at point 6, which is also the first point of segment 2.
    const Vec3* p = &_points[static_cast<size_t>(segment) * 3];
    float u = 1.0f - t;
    return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

Vec3 BezierPath::Derivative(int segment, float t) const {
    const Vec3* p = &_points[static_cast<size_t>(segment) * 3];
    float u = 1.0f - t;
    return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) +
           3.0f * t * t * (p[3] - p[2]);
}

float BezierPath::ControlPolygonLength(int segment, const glm::mat3& linear) const {
    const Vec3* p = &_points[static_cast<size_t>(segment) * 3];
    return glm::length(linear * (p[1] - p[0])) + glm::length(linear * (p[2] - p[1])) +
           glm::length(linear * (p[3] - p[2]));
}

Json FieldCodec<BezierPath>::Save(const BezierPath& v, SaveContext& c) {
    return FieldCodec<std::vector<Vec3>>::Save(v.Points(), c);
}

void FieldCodec<BezierPath>::Load(const Json& j, BezierPath& v, LoadContext& c) {
    // Loaded into a local and checked first, so bad data leaves `v` as it was and is reported as a
    // FieldError.
    std::vector<Vec3> points;
    FieldCodec<std::vector<Vec3>>::Load(j, points, c);
    if (std::string problem = BezierPath::Problem(points); !problem.empty()) {
        throw FieldError(problem);
    }
    v = BezierPath(std::move(points));
}

}  // namespace mr
