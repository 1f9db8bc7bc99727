#pragma once

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// Speeds and the lane margin of one movement system, which owns it.
class MovementOptions {
public:
    MovementOptions() = default;
    // Throws like SetSpeed for a negative speed.
    MovementOptions(float moveSpeed, float rotationSpeed, float borderOffset)
        : _rotationSpeed(rotationSpeed), _borderOffset(borderOffset) {
        SetSpeed(moveSpeed);
    }

    // World units per second; never negative.
    float MoveSpeed() const { return _moveSpeed; }
    // Rate of the rotation smoothing, per second.
    float RotationSpeed() const { return _rotationSpeed; }
    // Kept between the object and the lane edge.
    float BorderOffset() const { return _borderOffset; }

    // Throws std::invalid_argument "!IncorrectSpeed. value: <value>" for a negative value
    // (or NaN), leaving the speed as it was. Zero is accepted.
    void SetSpeed(float value);

    void Fields(FieldVisitor& v);

private:
    float _moveSpeed = 5.0f;
    float _rotationSpeed = 10.0f;
    float _borderOffset = 0.5f;
};

}  // namespace mr
