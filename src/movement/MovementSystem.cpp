/*
 * Moves the object by handing control between a road movement and a transition movement, which
 * work on one shared behaviour. `_currentMovement` points at the one in charge and stays null
 * until `Init` or `Transit` gives it a segment. When that movement reports its end, the nearest
 * next road is looked up from the object's position and `MoveOnto` switches to it. Awake has to
 * run before `Init` or `Transit`, since it builds the movements.
 */
#include "movement/MovementSystem.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(MovementSystem);

void MovementSystem::Fields(FieldVisitor& v) {
    v("_firstRoad", _firstRoad);
    v("_options", _options);
}

void MovementSystem::Awake() {
    // The behaviour comes first because both movements are built on it.
    _movementBehaviour =
        std::make_unique<MovementBehaviour>(GetTransform(), _options, GetWorld().GetTime());
    _roadMovement = std::make_unique<RoadMovement>(*_movementBehaviour);
    _transitionMovement = std::make_unique<TransitionMovement>(*_movementBehaviour);
    if (_options.MoveSpeed() < 0.0f) {
        // A speed from the scene file that SetSpeed would refuse: stand still and say so.
        float refused = _options.MoveSpeed();
        // Zero is stored first because the next call throws for the negative value and leaves the
        // stored speed alone.
        _options.SetSpeed(0.0f);
        _options.SetSpeed(refused);
    }
}

void MovementSystem::OnEnable() {
    // Connected on enable and dropped on disable, so the end handlers are attached only while the
    // component is enabled.
    _subscriptions += _roadMovement->EndReached.Connect(this, &MovementSystem::OnRoadEnd);
    _subscriptions +=
        _transitionMovement->EndReached.Connect(this, &MovementSystem::OnTransitionEnd);
}

void MovementSystem::OnDisable() {
    _subscriptions.Clear();
}

void MovementSystem::Start() {
    Init();
}

void MovementSystem::Update() {
    if (_currentMovement == nullptr) {
        return;
    }
    if (_currentMovement->PathSegment() == nullptr) {
        // The level object it moved on was destroyed under it: nothing left to follow.
        _currentMovement = nullptr;
        // Logged once: with the pointer cleared, later frames return at the first test.
        Log::Error("MovementSystem on \"{}\": the segment it moved on was destroyed; it stops",
                   GetObject().Path());
        return;
    }
    _currentMovement->Update();
}

void MovementSystem::RequireCreated() const {
    // Awake builds the behaviour, so its absence shows that the movements used by the callers do
    // not exist yet either.
    if (!_movementBehaviour) {
        throw std::logic_error(ErrorText(" is not created yet (its object has never been active)"));
    }
}

void MovementSystem::Init() {
    if (RoadSegment* first = _firstRoad.Get()) {
        Init(*first);
    }
}

void MovementSystem::Init(RoadSegment& firstRoad) {
    RequireCreated();
    // Remembered so that a later `Init()`, such as the one in Start, picks this road again.
    _firstRoad = &firstRoad;
    // A fresh start forgets the reported transition, so reaching its dead end again is logged
    // again.
    _reportedDeadEnd = nullptr;
    _roadMovement->Init(firstRoad);
    _currentMovement = _roadMovement.get();
}

void MovementSystem::MoveForward() {
    if (Enabled() && _currentMovement != nullptr) {
        _currentMovement->MoveForward();
    }
}

void MovementSystem::SetOffset(float offset) {
    if (Enabled() && _currentMovement != nullptr) {
        _currentMovement->SetOffset(offset);
    }
}

void MovementSystem::Transit(TransitionSegment& transition) {
    RequireCreated();
    _reportedDeadEnd = nullptr;
    _transitionMovement->Init(transition);
    _currentMovement = _transitionMovement.get();
    // Raised last, so handlers that ask for the offset or the current segment get those of the
    // transition.
    PathChanged.Raise(transition);
}

void MovementSystem::MoveOnto(RoadSegment& next) {
    _reportedDeadEnd = nullptr;
    _roadMovement->Init(next);
    _currentMovement = _roadMovement.get();
    PathChanged.Raise(next);
}

void MovementSystem::OnRoadEnd(RoadSegment& finished) {
    // Where the object stands at the end decides which of several target roads is nearest.
    if (RoadSegment* next = finished.GetNearestRoad(GetTransform().Position())) {
        MoveOnto(*next);
    }
    // No next road: the end of the line. The object stays where it was last placed.
}

void MovementSystem::OnTransitionEnd(TransitionSegment& finished) {
    if (RoadSegment* next = finished.GetNearestRoad(GetTransform().Position())) {
        MoveOnto(*next);
        return;
    }
    // A transition must lead somewhere; treat its end as the end of the line, and say so.
    if (_reportedDeadEnd.Get() != &finished) {
        // Further end events from this transition stay silent until `Init`, `Transit` or
        // `MoveOnto` resets the reference.
        _reportedDeadEnd = &finished;
        Log::Error(
            "MovementSystem on \"{}\": transition \"{}\" has no target road; the object "
            "stops at its end",
            GetObject().Path(), finished.GetObject().Path());
    }
}

float MovementSystem::Offset() const {
    return _currentMovement != nullptr ? _currentMovement->Offset() : 0.0f;
}

float MovementSystem::CurrentSpeed() const {
    // A movement can still be current after its segment was destroyed, until the next Update
    // clears it; the speed then reads 0.
    if (_currentMovement == nullptr || _movementBehaviour->Segment() == nullptr) {
        return 0.0f;
    }
    return _movementBehaviour->GetCurrentSpeed();
}

bool MovementSystem::IsOnTransition() const {
    // Before Awake both pointers are null and would compare equal, hence the null test.
    return _currentMovement != nullptr && _currentMovement == _transitionMovement.get();
}

PathSegment* MovementSystem::CurrentRoad() const {
    return _currentMovement != nullptr ? _currentMovement->PathSegment() : nullptr;
}

float MovementSystem::DistanceTravelled() const {
    // A current movement implies that the behaviour exists, because it is set only after Awake has
    // built both.
    return _currentMovement != nullptr ? _movementBehaviour->DistanceTravelled() : 0.0f;
}

}  // namespace mr
