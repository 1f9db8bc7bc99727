/*
 * Answers path queries for a track segment by forwarding them to the PathCreator on the same
 * object, and picks which road follows. Awake must run before the path queries, since it stores
 * the creator that Path reads on each call. The speed rate comes from a curve and needs no path.
 */
#include "movement/segments/PathSegment.h"

#include <limits>
#include <stdexcept>

#include "movement/segments/RoadSegment.h"
#include "platform/core/SceneObject.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

PathSegment::~PathSegment() = default;

void PathSegment::SetTargetRoads(std::vector<ObjectRef<RoadSegment>> roads) {
    _targetRoads = std::move(roads);
}

void PathSegment::Fields(FieldVisitor& v) {
    v("_targetRoads", _targetRoads);
    v("_speedRateByLength", _speedRateByLength);
    v("_ignoreRotation", _ignoreRotation);
}

void PathSegment::Awake() {
    _pathCreator = &RequireComponent<PathCreator>();
    // Runs after the look-up, so a derived class can already query the path in its OnAwake.
    OnAwake();
}

const VertexPath& PathSegment::Path() {
    PathCreator* source = _pathCreator.Get();
    // The reference is checked on each query, so using the segment too early or after its path is
    // gone throws instead of dereferencing null.
    if (source == nullptr) {
        throw std::logic_error(std::string(TypeName()) + " on \"" + GetObject().Path() +
                               "\" has no path (no PathCreator, or not created yet)");
    }
    return source->Path();
}

float PathSegment::Length() {
    return Path().Length();
}

float PathSegment::GetSpeedRate(float time) const {
    // Written as a negation so that NaN is rejected too, such as 0 / 0 from a segment of zero
    // length; `time < 0 || time > 1` would let it through.
    if (!(time >= 0.0f && time <= 1.0f)) {
        throw std::out_of_range("time: must lie in [0, 1], got " + std::to_string(time));
    }
    return _speedRateByLength.Evaluate(time);
}

float PathSegment::GetOffsetByPosition(const Vec3& position) {
    float d = GetClosestDistanceAlongPath(position);
    Vec3 p = GetPointAtDistance(d);
    // Normalised so that the dot product is a distance in world units.
    Vec3 n = glm::normalize(GetNormalAtDistance(d));
    // For a closest point (0, 0, 5), normal (1, 0, 0) and position (2, 1, 5), the offset is 2; the
    // height of 1 does not count.
    return glm::dot(n, position - p);
}

Vec3 PathSegment::GetPointAtDistance(float distance, EndOfPathInstruction instruction) {
    return Path().GetPointAtDistance(distance, instruction);
}

Quat PathSegment::GetRotationAtDistance(float distance, EndOfPathInstruction instruction) {
    return Path().GetRotationAtDistance(distance, instruction);
}

Vec3 PathSegment::GetNormalAtDistance(float distance) {
    return Path().GetNormalAtDistance(distance, EndOfPathInstruction::Loop);
}

float PathSegment::GetClosestDistanceAlongPath(const Vec3& position) {
    return Path().GetClosestDistanceAlongPath(position);
}

Vec3 PathSegment::GetClosestPointOnPath(const Vec3& position) {
    return Path().GetClosestPointOnPath(position);
}

RoadSegment* PathSegment::GetNearestRoad(const Vec3& fromPosition) {
    RoadSegment* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();  // 3.4028235e38
    const Vec3 own = GetTransform().Position();
    for (const ObjectRef<RoadSegment>& ref : _targetRoads) {
        RoadSegment* road = ref.Get();
        if (road == nullptr) {
            continue;  // a listed road that is gone can never follow
        }
        // The point is chosen by this segment's position, not by `fromPosition`, which just ranks
        // the roads. If two roads give (-3, 0, 10) and (3, 0, 10), then from (2, 0, 10) the
        // distances are 5 and 1 and the second road wins.
        Vec3 q = road->GetClosestPointOnPath(own);
        float distance = glm::length(fromPosition - q);
        if (distance < bestDistance) {
            best = road;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace mr
