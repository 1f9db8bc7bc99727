#pragma once

#include <cmath>
#include <limits>

namespace mr {

// A float truncated toward zero into an int, held at the int's limits: prices and bonuses grow
// exponentially with the level, and a plain cast of a value past the limits is undefined (in
// practice a negative price).
inline int TruncatedInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The largest floats that still fit; the int limits themselves are not floats.
    constexpr float Highest = 2147483520.0f;
    constexpr float Lowest = -2147483648.0f;
    if (value >= Highest) {
        return std::numeric_limits<int>::max();
    }
    if (value <= Lowest) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace mr
