/*
 * Advances the shared behaviour along a transition every frame until its end is reported.
 */
#include "movement/models/TransitionMovement.h"

namespace mr {

void TransitionMovement::Init(TransitionSegment& transition) {
    _transitionSegment = &transition;
    // Replaces the segment in the behaviour both models share, so the other model needs its own
    // Init before it moves again.
    _movementBehaviour.Init(transition);
}

void TransitionMovement::Update() {
    TransitionSegment* transition = _transitionSegment.Get();
    if (transition == nullptr) {
        return;
    }
    _movementBehaviour.MoveForward();
    if (!_movementBehaviour.EndReached()) {
        _movementBehaviour.UpdateTransform();
    } else {
        EndReached.Raise(*transition);
    }
}

}  // namespace mr
