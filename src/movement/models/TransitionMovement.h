#pragma once

#include "movement/models/IMovement.h"
#include "movement/models/MovementBehaviour.h"
#include "movement/segments/TransitionSegment.h"
#include "platform/events/Event.h"

namespace mr {

// The model used on a transition: always advances by itself, whatever the input, and
// reports the end of the transition instead of placing the object there.
class TransitionMovement : public IMovement {
public:
    // `behaviour` is shared with the other model and outlives this one.
    explicit TransitionMovement(MovementBehaviour& behaviour) : _movementBehaviour(behaviour) {}

    void Init(TransitionSegment& transition);

    float Offset() const override { return _movementBehaviour.Offset(); }
    mr::PathSegment* PathSegment() const override { return _transitionSegment.Get(); }
    void Update() override;
    // Ignored: a transition carries the object at its own pace.
    void MoveForward() override {}
    void SetOffset(float offset) override { _movementBehaviour.SetOffset(offset); }

    // The transition that was finished; raised in each advance that ends at its end.
    Event<TransitionSegment&> EndReached;

private:
    MovementBehaviour& _movementBehaviour;
    ObjectRef<TransitionSegment> _transitionSegment;
};

}  // namespace mr
