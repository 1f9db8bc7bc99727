#pragma once

#include <vector>

#include "movement/segments/IgnoreRotation.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/paths/EndOfPathInstruction.h"
#include "platform/paths/PathCreator.h"

namespace mr {

class RoadSegment;

// A piece of the track that a movement system carries an object along: the vertex path of
// the `PathCreator` on the same object, a usable half-width, a speed multiplier over the
// fraction travelled, and the roads that may follow it. Every path query is in world space.
class PathSegment : public Component {
public:
    // Out of line: the target-road list needs RoadSegment complete.
    ~PathSegment() override;

    // Half-width of the usable lane, world units.
    virtual float Width() const = 0;
    mr::IgnoreRotation IgnoreRotation() const { return _ignoreRotation; }
    float Length();

    // `time` is the fraction of the segment travelled, in [0, 1] (both ends included);
    // throws std::out_of_range naming "time" outside it.
    float GetSpeedRate(float time) const;
    // Signed distance of `position` from the plane through its closest path point across
    // the path's normal there: positive to the right.
    float GetOffsetByPosition(const Vec3& position);

    Vec3 GetPointAtDistance(float distance,
                            EndOfPathInstruction instruction = EndOfPathInstruction::Loop);
    Quat GetRotationAtDistance(float distance,
                               EndOfPathInstruction instruction = EndOfPathInstruction::Loop);
    Vec3 GetNormalAtDistance(float distance);
    float GetClosestDistanceAlongPath(const Vec3& position);
    Vec3 GetClosestPointOnPath(const Vec3& position);

    // The target road whose path point closest to this segment's own position is nearest
    // to `fromPosition`; the earlier listed wins a tie. Null when there is none.
    RoadSegment* GetNearestRoad(const Vec3& fromPosition);

    const std::vector<ObjectRef<RoadSegment>>& TargetRoads() const { return _targetRoads; }
    void SetTargetRoads(std::vector<ObjectRef<RoadSegment>> roads);
    void SetSpeedRateByLength(AnimationCurve curve) { _speedRateByLength = std::move(curve); }
    void SetIgnoreRotation(const mr::IgnoreRotation& flags) { _ignoreRotation = flags; }

    void Fields(FieldVisitor& v) override;

protected:
    // Looks up the path, then runs `OnAwake`.
    void Awake() final;
    virtual void OnAwake() {}

private:
    const VertexPath& Path();

    std::vector<ObjectRef<RoadSegment>> _targetRoads;
    AnimationCurve _speedRateByLength = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    mr::IgnoreRotation _ignoreRotation;
    ObjectRef<PathCreator> _pathCreator;
};

}  // namespace mr
