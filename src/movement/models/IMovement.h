#pragma once

namespace mr {

class PathSegment;

// A movement model: decides when the shared movement behaviour advances on its segment and
// reports the end of it.
class IMovement {
public:
    virtual ~IMovement() = default;

    virtual float Offset() const = 0;
    // The segment this model moves on; null before `Init` or once the segment is gone.
    virtual mr::PathSegment* PathSegment() const = 0;
    // The frame step, once per frame.
    virtual void Update() = 0;
    // An advance requested by a caller.
    virtual void MoveForward() = 0;
    // Sets the lateral offset, clamped to the lane.
    virtual void SetOffset(float offset) = 0;
};

}  // namespace mr
