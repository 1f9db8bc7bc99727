#pragma once

#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/paths/BezierPath.h"
#include "platform/paths/EndOfPathInstruction.h"

namespace mr {

// A Bezier path sampled into world-space vertices, each with a unit tangent (the direction of
// travel) and a unit normal: the path's right-hand side, perpendicular to the tangent and to
// the up axis of the object that owns the path, so roads stay level across. A vertex is
// added where the direction has turned by the maximum angle error since the last vertex, no
// closer than the minimum spacing; every anchor is a vertex.
//
// Between vertices the point is linear and the direction and normal are interpolated, so the
// frame turns smoothly. The closest point to a position is the point whose cross-section (the
// plane across the path's direction there) contains the position, the nearest such one, or a
// path end when that is nearer: a position is then exactly its closest point plus a sideways
// and an upward part, which is what pinning objects to a path and steering along it rely on.
class VertexPath {
public:
    // Throws std::invalid_argument for a non-positive angle error, a negative spacing or a
    // path without length.
    VertexPath(const BezierPath& bezier, const Mat4& localToWorld, float maxAngleErrorDegrees,
               float minVertexSpacing);

    float Length() const { return _length; }
    int VertexCount() const { return static_cast<int>(_points.size()); }
    const std::vector<Vec3>& Points() const { return _points; }
    const std::vector<Vec3>& Tangents() const { return _tangents; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    // Distance along the path of each vertex; the first is 0, the last is the length.
    const std::vector<float>& CumulativeLengths() const { return _cumulative; }
    // The up axis of the surface at a vertex: cross(tangent, normal).
    Vec3 Up(int vertex) const;

    // The fraction of the length at a distance, in [0, 1].
    float TimeAtDistance(float distance,
                         EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetPointAtDistance(float distance,
                            EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetDirectionAtDistance(float distance,
                                EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetNormalAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Looks along the direction with the normal as its up axis.
    Quat GetRotationAtDistance(float distance,
                               EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    Vec3 GetClosestPointOnPath(const Vec3& position) const;
    // In [0, length].
    float GetClosestDistanceAlongPath(const Vec3& position) const;

private:
    struct Place {
        int Index = 0;          // the vertex before the place
        float Fraction = 0.0f;  // from that vertex towards the next, 0..1
    };
    struct Foot {
        float Distance = 0.0f;
        Vec3 Point{0.0f};
    };

    float Wrap(float distance, EndOfPathInstruction end) const;
    Place Locate(float distance, EndOfPathInstruction end) const;
    Vec3 DirectionAt(const Place& place) const;
    // The normal at a place, square to `direction` (DirectionAt of the same place).
    Vec3 NormalAt(const Place& place, const Vec3& direction) const;
    Foot ClosestFoot(const Vec3& position) const;
    // Keeps the feet of piece i (from vertex i to i + 1) that beat `best`.
    void TryPiece(size_t i, const Vec3& position, Foot& best, double& bestSq) const;
    void Sample(const BezierPath& bezier, const Mat4& localToWorld, float maxAngleErrorDegrees,
                float minVertexSpacing);
    void ComputeNormals(const Vec3& up);

    std::vector<Vec3> _points;
    std::vector<Vec3> _tangents;
    std::vector<Vec3> _normals;
    std::vector<float> _cumulative;
    float _length = 0.0f;
    // Per piece, for skipping pieces in closest-point searches.
    std::vector<Vec3> _midpoints;
    std::vector<float> _halfSpans;
};

}  // namespace mr
