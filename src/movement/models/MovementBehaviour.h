#pragma once

#include "movement/MovementOptions.h"
#include "movement/segments/PathSegment.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace mr {

// The state and formulas shared by both movement models: how far along its segment the moved
// object is, its lateral offset, its speed, and where it stands and how it turns.
//
// Lifetime: made and owned by a movement system; the transform, options and clock it refers
// to belong to that system's object and world and outlive it. The segment is level data and
// is held weakly.
class MovementBehaviour {
public:
    MovementBehaviour(Transform& targetTransform, const MovementOptions& options,
                      const mr::Time& time);

    // Puts the object on `segment` where it stands: distance and (unclamped) offset from its
    // present position, then placed.
    void Init(PathSegment& segment);
    // Advances by the current speed over this frame, clamped to [0, length].
    void MoveForward();
    // Clamps to ±(Width − BorderOffset).
    void SetOffset(float offset);
    // Turns the object towards the path's rotation (smoothed) and places it at the distance,
    // shifted along its own right axis by the offset.
    void UpdateTransform();
    // The segment's speed rate at the fraction travelled, times the base speed.
    float GetCurrentSpeed() const;

    bool EndReached() const;
    float Offset() const { return _offset; }
    float DistanceTravelled() const { return _distanceTravelled; }
    // Null before `Init` or once the segment is gone.
    PathSegment* Segment() const { return _pathSegment.Get(); }

private:
    PathSegment& Current() const;

    Transform& _targetTransform;
    ObjectRef<PathSegment> _pathSegment;
    const MovementOptions& _movementOptions;
    const mr::Time& _time;
    float _distanceTravelled = 0.0f;
    float _offset = 0.0f;
};

}  // namespace mr
