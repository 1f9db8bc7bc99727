#pragma once

#include "movement/models/IMovement.h"
#include "movement/models/MovementBehaviour.h"
#include "movement/segments/RoadSegment.h"
#include "platform/events/Event.h"

namespace mr {

// The model used on a road: advances by itself on a road with `AutoMoveForward`, otherwise
// only when asked to, and reports the end of the road instead of placing the object there.
class RoadMovement : public IMovement {
public:
    // `behaviour` is shared with the other model and outlives this one.
    explicit RoadMovement(MovementBehaviour& behaviour) : _movementBehaviour(behaviour) {}

    void Init(RoadSegment& road);

    float Offset() const override { return _movementBehaviour.Offset(); }
    mr::PathSegment* PathSegment() const override { return _roadSegment.Get(); }
    void Update() override;
    void MoveForward() override;
    void SetOffset(float offset) override { _movementBehaviour.SetOffset(offset); }

    // The road that was finished; raised in each advance that ends at its end.
    Event<RoadSegment&> EndReached;

private:
    void Move();

    MovementBehaviour& _movementBehaviour;
    ObjectRef<RoadSegment> _roadSegment;
};

}  // namespace mr
