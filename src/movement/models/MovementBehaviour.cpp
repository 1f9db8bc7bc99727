#include "movement/models/MovementBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "platform/math/Rotation.h"

namespace mr {
namespace {

// The quarter roll that stands a path's rotation upright, worked out once: every mover
// applies it every frame.
const Quat& UprightRoll() {
    static const Quat roll = Rotation::FromEuler({0.0f, 0.0f, 90.0f});
    return roll;
}

}  // namespace

MovementBehaviour::MovementBehaviour(Transform& targetTransform, const MovementOptions& options,
                                     const mr::Time& time)
    : _targetTransform(targetTransform), _movementOptions(options), _time(time) {}

PathSegment& MovementBehaviour::Current() const {
    PathSegment* segment = _pathSegment.Get();
    if (segment == nullptr) {
        throw std::logic_error(
            "the movement has no segment (not initialised, or it was destroyed)");
    }
    return *segment;
}

void MovementBehaviour::Init(PathSegment& segment) {
    _pathSegment = &segment;
    Vec3 position = _targetTransform.Position();
    _distanceTravelled = segment.GetClosestDistanceAlongPath(position);
    _offset = segment.GetOffsetByPosition(position);
    UpdateTransform();
}

float MovementBehaviour::GetCurrentSpeed() const {
    PathSegment& segment = Current();
    return segment.GetSpeedRate(_distanceTravelled / segment.Length()) *
           _movementOptions.MoveSpeed();
}

void MovementBehaviour::MoveForward() {
    float speed = GetCurrentSpeed();
    _distanceTravelled =
        std::clamp(_distanceTravelled + speed * _time.DeltaTime(), 0.0f, Current().Length());
}

void MovementBehaviour::SetOffset(float offset) {
    float limit = Current().Width() - _movementOptions.BorderOffset();
    // A lane narrower than its margins keeps the object on the centre line.
    limit = std::max(limit, 0.0f);
    _offset = std::clamp(offset, -limit, limit);
}

bool MovementBehaviour::EndReached() const {
    return _distanceTravelled >= Current().Length();
}

void MovementBehaviour::UpdateTransform() {
    PathSegment& segment = Current();
    // The path's rotation has its normal (the right-hand side) as up; the roll turns it so
    // the object stands upright with its right axis along the normal.
    Quat r = segment.GetRotationAtDistance(_distanceTravelled, EndOfPathInstruction::Loop) *
             UprightRoll();
    r = segment.IgnoreRotation().Apply(r);
    _targetTransform.SetRotation(Rotation::Lerp(
        _targetTransform.Rotation(), r, _movementOptions.RotationSpeed() * _time.DeltaTime()));
    Vec3 position = segment.GetPointAtDistance(_distanceTravelled, EndOfPathInstruction::Loop);
    position += _targetTransform.Right() * _offset;
    _targetTransform.SetPosition(position);
}

}  // namespace mr
