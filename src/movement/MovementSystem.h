#pragma once

#include <memory>

#include "movement/MovementOptions.h"
#include "movement/models/MovementBehaviour.h"
#include "movement/models/RoadMovement.h"
#include "movement/models/TransitionMovement.h"
#include "movement/segments/RoadSegment.h"
#include "movement/segments/TransitionSegment.h"
#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace mr {

// Carries its object along a chain of segments: on a road until the road ends (then onto the
// nearest target road) or a transition's trigger is entered (then along the transition, and
// from its end onto the nearest target road). The object keeps a lateral offset, clamped to
// the segment's lane by `SetOffset`.
//
// A road without target roads is the end of the line: the object stays at its end. A
// transition without target roads is a level-data fault: the object stops at its end in the
// same way and one error naming the transition goes to the debug log.
class MovementSystem : public Component {
    MR_COMPONENT(MovementSystem)

public:
    // `Init(_firstRoad)` when a first road is set; otherwise nothing.
    void Init();
    // Puts the object on `firstRoad` where it stands and remembers it as the first road.
    // Raises no `PathChanged`.
    void Init(RoadSegment& firstRoad);
    // Ignored while the component is disabled or before it is on a segment.
    void MoveForward();
    void SetOffset(float offset);
    // Sets the base speed; see MovementOptions::SetSpeed.
    void SetSpeed(float value) { _options.SetSpeed(value); }
    // Switches onto `transition` where the object stands and raises `PathChanged`.
    void Transit(TransitionSegment& transition);

    float Offset() const;
    // The segment's speed rate at the fraction travelled times the base speed; 0 when not
    // on a segment.
    float CurrentSpeed() const;
    bool IsOnTransition() const;
    // The segment moved on (a transition while on one); null when not on a segment.
    PathSegment* CurrentRoad() const;
    float DistanceTravelled() const;
    RoadSegment* FirstRoad() const { return _firstRoad.Get(); }
    MovementOptions& Options() { return _options; }
    const MovementOptions& Options() const { return _options; }

    // Raised after the object was moved onto another segment (not by `Init`); `Offset` is
    // already the new segment's.
    Event<PathSegment&> PathChanged;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnRoadEnd(RoadSegment& finished);
    void OnTransitionEnd(TransitionSegment& finished);
    void MoveOnto(RoadSegment& next);
    void RequireCreated() const;

    ObjectRef<RoadSegment> _firstRoad;
    MovementOptions _options;
    std::unique_ptr<MovementBehaviour> _movementBehaviour;
    std::unique_ptr<RoadMovement> _roadMovement;
    std::unique_ptr<TransitionMovement> _transitionMovement;
    IMovement* _currentMovement = nullptr;

    // The dead-end transition already reported, so the error is logged once per arrival.
    ObjectRef<TransitionSegment> _reportedDeadEnd;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
