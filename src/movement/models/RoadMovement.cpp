/*
 * Moves an object along a road through the shared behaviour, each step ending in either a new
 * placement or an end event.
 */
#include "movement/models/RoadMovement.h"

namespace mr {

void RoadMovement::Init(RoadSegment& road) {
    _roadSegment = &road;
    _movementBehaviour.Init(road);
}

void RoadMovement::Update() {
    if (RoadSegment* road = _roadSegment.Get(); road != nullptr && road->AutoMoveForward()) {
        Move();
    }
}

void RoadMovement::MoveForward() {
    // The opposite of the test in Update, so a given road advances through one entry point, not
    // both.
    if (RoadSegment* road = _roadSegment.Get(); road != nullptr && !road->AutoMoveForward()) {
        Move();
    }
}

void RoadMovement::Move() {
    RoadSegment& road = *_roadSegment;
    _movementBehaviour.MoveForward();
    if (!_movementBehaviour.EndReached()) {
        _movementBehaviour.UpdateTransform();
    } else {
        EndReached.Raise(road);
    }
}

}  // namespace mr
