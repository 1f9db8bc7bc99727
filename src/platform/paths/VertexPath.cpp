/*
 * Turns a Bezier chain into a world-space polyline and answers queries by distance or by position
 * against it. The constructor's order matters: Sample fills the points, tangents and cumulative
 * lengths, ComputeNormals needs those tangents, and the midpoints and half spans come last.
 * Distance queries pass through Wrap and Locate, which yield a piece and a fraction used to blend
 * the values at its two vertices. Position queries go through ClosestFoot, which solves single
 * pieces with TryPiece. The constructor refuses paths with fewer than two vertices or no length,
 * and the later indexing and divisions depend on that.
 */
#include "platform/paths/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/math/Rotation.h"

namespace mr {
namespace {

// The curve is walked in steps of about this many world units to find where it turns.
constexpr float WalkStep = 0.05f;
// Short segments still get 16 steps, so a tight curve is not missed. At 0.05 units a step the
// upper limit is reached at 5000 units; longer segments are walked in coarser steps.
constexpr int MinWalkSteps = 16;
constexpr int MaxWalkSteps = 100000;
// Anchors closer than this to the last vertex replace nothing: they are the same place.
constexpr float SamePlace = 1e-5f;

// A NaN length fails the comparison too and gives the fallback.
Vec3 NormaliseOr(const Vec3& v, const Vec3& fallback) {
    float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

// Expects unit vectors. Rounding can put their dot product just above 1, where acos would return
// NaN, hence the clamp.
float AngleDegrees(const Vec3& a, const Vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

}  // namespace

VertexPath::VertexPath(const BezierPath& bezier, const Mat4& localToWorld,
                       float maxAngleErrorDegrees, float minVertexSpacing) {
    // Written as a negated comparison so that NaN is refused as well; the spacing check below does
    // the same.
    if (!(maxAngleErrorDegrees > 0.0f)) {
        throw std::invalid_argument("the maximum angle error of a path must be positive, got " +
                                    std::to_string(maxAngleErrorDegrees));
    }
    if (!(minVertexSpacing >= 0.0f)) {
        throw std::invalid_argument(
            "the minimum vertex spacing of a path must not be negative, got " +
            std::to_string(minVertexSpacing));
    }
    Sample(bezier, localToWorld, maxAngleErrorDegrees, minVertexSpacing);
    if (_points.size() < 2 || !(_length > SamePlace)) {
        throw std::invalid_argument("the path has no length: its control points coincide");
    }
    // The up axis is turned with the object, so a tilted object tilts the normals of its path.
    ComputeNormals(NormaliseOr(glm::mat3(localToWorld) * Axis::Up, Axis::Up));
    // One entry for each piece, so one fewer than the vertices. ClosestFoot uses them to skip
    // pieces that are too far away.
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        _midpoints.push_back((_points[i] + _points[i + 1]) * 0.5f);
        _halfSpans.push_back((_cumulative[i + 1] - _cumulative[i]) * 0.5f);
    }
}

void VertexPath::Sample(const BezierPath& bezier, const Mat4& localToWorld,
                        float maxAngleErrorDegrees, float minVertexSpacing) {
    const glm::mat3 linear(localToWorld);
    auto point = [&](int segment, float t) {
        return Vec3(localToWorld * Vec4(bezier.Evaluate(segment, t), 1.0f));
    };
    // The unit direction of travel; where the derivative vanishes (a handle on its anchor),
    // the chord through the neighbourhood gives it.
    auto tangent = [&](int segment, float t) {
        // Transformed before it is normalised, because a non-uniform scale changes the direction
        // as well as the length.
        Vec3 d = linear * bezier.Derivative(segment, t);
        if (glm::length(d) > 1e-6f) {
            return glm::normalize(d);
        }
        float a = std::max(0.0f, t - 1e-3f);
        float b = std::min(1.0f, t + 1e-3f);
        return NormaliseOr(point(segment, b) - point(segment, a), Axis::Forward);
    };
    // The length grows before it is stored, so each cumulative entry belongs to its own vertex and
    // the last one equals `_length`.
    auto add = [&](const Vec3& p, const Vec3& t) {
        if (!_points.empty()) {
            _length += glm::length(p - _points.back());
        }
        _points.push_back(p);
        _tangents.push_back(t);
        _cumulative.push_back(_length);
    };

    const int segments = bezier.SegmentCount();
    add(point(0, 0.0f), tangent(0, 0.0f));
    for (int s = 0; s < segments; ++s) {
        float worldLength = bezier.ControlPolygonLength(s, linear);
        int steps = std::clamp(static_cast<int>(std::ceil(worldLength / WalkStep)), MinWalkSteps,
                               MaxWalkSteps);
        // Starts at 1 because t = 0 is already covered, by the first vertex or by the end of the
        // segment before.
        for (int k = 1; k <= steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps);
            Vec3 p = point(s, t);
            Vec3 dir = tangent(s, t);
            // Spacing and angle are measured from the last kept vertex, not the last step, so slow
            // turning adds up. With a limit of 0.3 degrees and 0.2 per step, every second step of
            // a steady bend adds a vertex; a straight stretch adds none between its anchors.
            float spacing = glm::length(p - _points.back());
            if (k == steps) {
                // An anchor: where two segments meet at a kink, travel turns half-way here.
                if (s + 1 < segments) {
                    // If the path doubles back exactly, the two directions cancel and the next
                    // segment's direction is used.
                    dir = NormaliseOr(dir + tangent(s + 1, 0.0f), tangent(s + 1, 0.0f));
                }
                // Anchors ignore the minimum spacing, so the polyline keeps the joints and the
                // true end. One that coincides with the last vertex only updates its tangent,
                // which avoids a piece of no length.
                if (spacing < SamePlace) {
                    _tangents.back() = dir;
                } else {
                    add(p, dir);
                }
            } else if (spacing >= minVertexSpacing && spacing >= SamePlace &&
                       AngleDegrees(dir, _tangents.back()) >= maxAngleErrorDegrees) {
                add(p, dir);
            }
        }
    }
}

void VertexPath::ComputeNormals(const Vec3& up) {
    _normals.resize(_points.size());
    // The value to fall back on if the path starts out along the up axis, where the cross product
    // has no direction.
    Vec3 previous = NormaliseOr(glm::cross(up, _tangents.front()), Axis::Right);
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec3& t = _tangents[i];
        Vec3 n = glm::cross(up, t);
        if (glm::length(n) < 1e-4f) {
            // Travelling along the up axis: keep the last normal, made square to the tangent.
            n = previous - t * glm::dot(previous, t);
        }
        n = NormaliseOr(n, previous);
        _normals[i] = n;
        previous = n;
    }
}

Vec3 VertexPath::Up(int vertex) const {
    size_t i = static_cast<size_t>(vertex);
    return glm::cross(_tangents.at(i), _normals.at(i));
}

// Maps a distance to a place on the path. With length 10, 13 becomes 3 for Loop, 7 for Reverse and
// 10 for Stop.
float VertexPath::Wrap(float distance, EndOfPathInstruction end) const {
    switch (end) {
        case EndOfPathInstruction::Loop: {
            float d = std::fmod(distance, _length);
            // fmod keeps the sign of the distance: with length 10, -3 stays -3 and becomes 7 here.
            // A tiny negative value can round up to the full length, which the return below turns
            // into the start.
            if (d < 0.0f) {
                d += _length;
            }
            return d >= _length ? 0.0f : d;
        }
        case EndOfPathInstruction::Reverse: {
            float d = std::fmod(distance, 2.0f * _length);
            if (d < 0.0f) {
                d += 2.0f * _length;
            }
            return d <= _length ? d : 2.0f * _length - d;
        }
        case EndOfPathInstruction::Stop:
            return std::clamp(distance, 0.0f, _length);
    }
    throw std::invalid_argument("unknown end-of-path instruction");
}

VertexPath::Place VertexPath::Locate(float distance, EndOfPathInstruction end) const {
    if (std::isnan(distance)) {
        throw std::invalid_argument("a distance along a path must be a number, got NaN");
    }
    float d = Wrap(distance, end);
    // Finds the first vertex beyond d, so the piece begins one before it. With cumulative lengths
    // 0, 4, 10, a distance of 4 gives piece 1 at fraction 0. A distance of 10 has no vertex beyond
    // it, and the clamp gives piece 1 at fraction 1.
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    int last = static_cast<int>(_points.size()) - 2;
    int i = std::clamp(static_cast<int>(it - _cumulative.begin()) - 1, 0, last);
    float span = _cumulative[i + 1] - _cumulative[i];
    float f = span > 0.0f ? std::clamp((d - _cumulative[i]) / span, 0.0f, 1.0f) : 0.0f;
    return {i, f};
}

Vec3 VertexPath::DirectionAt(const Place& place) const {
    const Vec3& a = _tangents[place.Index];
    const Vec3& b = _tangents[place.Index + 1];
    Vec3 chord = _points[place.Index + 1] - _points[place.Index];
    // Opposite tangents cancel half-way between them; the chord of the piece then gives the
    // direction.
    return NormaliseOr(a + (b - a) * place.Fraction, NormaliseOr(chord, a));
}

float VertexPath::TimeAtDistance(float distance, EndOfPathInstruction end) const {
    // The full length gives 1 with Stop but 0 with Loop, where the end counts as the start.
    return Wrap(distance, end) / _length;
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    Place p = Locate(distance, end);
    const Vec3& a = _points[p.Index];
    return a + (_points[p.Index + 1] - a) * p.Fraction;
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return DirectionAt(Locate(distance, end));
}

Vec3 VertexPath::NormalAt(const Place& place, const Vec3& direction) const {
    const Vec3& a = _normals[place.Index];
    Vec3 n = a + (_normals[place.Index + 1] - a) * place.Fraction;
    // Square to the interpolated direction, so direction, normal and up stay a true frame.
    n -= direction * glm::dot(direction, n);
    return NormaliseOr(n, a);
}

Vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    Place p = Locate(distance, end);
    return NormalAt(p, DirectionAt(p));
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    // Every mover asks this every frame: the place and direction are found once for both.
    const Place p = Locate(distance, end);
    const Vec3 direction = DirectionAt(p);
    return Rotation::LookRotation(direction, NormalAt(p, direction));
}

// Solves one piece and updates `best` and `bestSq` together if a foot on it is nearer. It may find
// nothing, so the caller must start with a valid candidate.
void VertexPath::TryPiece(size_t i, const Vec3& position, Foot& best, double& bestSq) const {
    const glm::dvec3 a(_points[i]);
    const glm::dvec3 e = glm::dvec3(_points[i + 1]) - a;
    const double span = _cumulative[i + 1] - _cumulative[i];
    const glm::dvec3 w = glm::dvec3(position) - a;
    // Where (position - P(t)) is square to the interpolated direction D(t):
    // dot(w - e t, ta + g t) = c + b t + q t^2 = 0.
    const glm::dvec3 ta(_tangents[i]);
    const glm::dvec3 g = glm::dvec3(_tangents[i + 1]) - ta;
    const double c = glm::dot(w, ta);
    const double b = glm::dot(w, g) - glm::dot(e, ta);
    const double q = -glm::dot(e, g);
    double roots[2];
    int count = 0;
    // With equal tangents g is zero and the equation is linear, giving the plain projection. For a
    // piece 4 long and a position 1 unit along it, t = 1/4. If b vanishes too, no single t stands
    // out and the piece adds nothing.
    if (std::abs(q) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            roots[count++] = -c / b;
        }
    } else {
        double disc = b * b - 4.0 * q * c;
        if (disc >= 0.0) {
            // b and s are added with the same sign, so nothing cancels. For q = 1, b = -3, c = 2:
            // s = 1, k = 2, and the roots are 2 and 1, of which the range check below drops 2.
            double s = std::sqrt(disc);
            // The stable form of the two roots.
            double k = -0.5 * (b + (b >= 0.0 ? s : -s));
            roots[count++] = k / q;
            // k is zero only when b and c are both zero; the root 0 has then already been added by
            // k / q.
            if (k != 0.0) {
                roots[count++] = c / k;
            }
        }
    }
    for (int r = 0; r < count; ++r) {
        double t = roots[r];
        // The small slack keeps a foot that rounding pushed just past a vertex, and the clamp then
        // brings it back. NaN fails the test and is skipped.
        if (!(t >= -1e-9 && t <= 1.0 + 1e-9)) {
            continue;
        }
        t = std::clamp(t, 0.0, 1.0);
        glm::dvec3 offset = w - e * t;
        double sq = glm::dot(offset, offset);
        float distance = std::clamp(static_cast<float>(_cumulative[i] + span * t), 0.0f, _length);
        // Of equally near feet the one earlier along the path wins.
        if (sq < bestSq || (sq == bestSq && distance < best.Distance)) {
            bestSq = sq;
            best.Distance = distance;
            best.Point = Vec3(a + e * t);
        }
    }
}

VertexPath::Foot VertexPath::ClosestFoot(const Vec3& position) const {
    // The ends are candidates from the outset, because a position beyond an end may have no foot
    // on any piece.
    Foot best{0.0f, _points.front()};
    double bestSq = glm::dot(position - _points.front(), position - _points.front());
    double endSq = glm::dot(position - _points.back(), position - _points.back());
    if (endSq < bestSq) {
        best = {_length, _points.back()};
        bestSq = endSq;
    }
    // The pieces beside the nearest vertex first: their foot bounds the search, so the scan
    // below solves only the few pieces that could still be nearer.
    size_t nearest = 0;
    float nearestSq = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _points.size(); ++i) {
        Vec3 d = position - _points[i];
        float sq = glm::dot(d, d);
        if (sq < nearestSq) {
            nearestSq = sq;
            nearest = i;
        }
    }
    const size_t pieces = _points.size() - 1;
    const size_t seedBegin = nearest > 0 ? nearest - 1 : 0;
    // An inner vertex 5 seeds pieces 4 and 5; the first and last vertices have only one piece
    // each.
    const size_t seedEnd = std::min(nearest + 1, pieces);
    for (size_t i = seedBegin; i < seedEnd; ++i) {
        TryPiece(i, position, best, bestSq);
    }
    double bestDistance = std::sqrt(bestSq);
    for (size_t i = 0; i < pieces; ++i) {
        if (i >= seedBegin && i < seedEnd) {
            continue;
        }
        // No point of a piece is farther from its midpoint than half its length.
        Vec3 m = position - _midpoints[i];
        // With a best distance of 2 and a half span of 0.5, a midpoint 3 away is skipped, as 9
        // exceeds 6.25. An exact tie is still solved, so the earlier of two equally near feet can
        // win.
        double reach = bestDistance + _halfSpans[i];
        if (glm::dot(m, m) > reach * reach) {
            continue;
        }
        TryPiece(i, position, best, bestSq);
        // Each nearer foot shrinks the bound, so later pieces are skipped more readily.
        bestDistance = std::sqrt(bestSq);
    }
    return best;
}

Vec3 VertexPath::GetClosestPointOnPath(const Vec3& position) const {
    return ClosestFoot(position).Point;
}

float VertexPath::GetClosestDistanceAlongPath(const Vec3& position) const {
    return ClosestFoot(position).Distance;
}

}  // namespace mr
