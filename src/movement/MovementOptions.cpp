/*
 * Checks a new base speed before storing it; the visitor gets the fields directly, past that
 * check.
 */
#include "movement/MovementOptions.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void MovementOptions::SetSpeed(float value) {
    // NaN compares false with everything, so it needs its own test.
    if (value < 0.0f || std::isnan(value)) {
        throw std::invalid_argument(fmt::format("!IncorrectSpeed. value: {}", value));
    }
    _moveSpeed = value;
}

void MovementOptions::Fields(FieldVisitor& v) {
    v("_moveSpeed", _moveSpeed);
    v("_rotationSpeed", _rotationSpeed);
    v("_borderOffset", _borderOffset);
}

}  // namespace mr
