/*
 * Advances the clock once per frame and guards the fixed step.
 */
#include "platform/core/Time.h"

#include <stdexcept>
#include <string>

namespace mr {

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("fixed delta time must be positive: " +
                                    std::to_string(seconds));
    }
    _fixedDeltaTime = seconds;
}

void Time::BeginFrame(float deltaTime) {
    _deltaTime = deltaTime;
    _now += deltaTime;
    ++_frameCount;
}

}  // namespace mr
