/*
 * Counts haptic requests and, per preset, the pulses played while the switch is on; an unknown
 * preset throws.
 */
#include "platform/sdk/SimulatedHaptics.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace mr {
namespace {

size_t IndexOf(HapticType type) {
    auto index = static_cast<size_t>(type);
    if (index >= static_cast<size_t>(HapticTypeCount)) {
        throw std::invalid_argument("Unknown haptic preset: " + std::to_string(index));
    }
    return index;
}

}  // namespace

void SimulatedHaptics::PlayPreset(HapticType type) {
    // Checked before counting, so an unknown preset leaves the counters untouched, even with
    // haptics off.
    size_t index = IndexOf(type);
    _requested += 1;
    if (_active) {
        _played[index] += 1;
    }
}

uint64_t SimulatedHaptics::Played() const {
    // The uint64_t start value makes the sum 64-bit; a plain 0 would add up in int.
    return std::accumulate(_played.begin(), _played.end(), uint64_t{0});
}

uint64_t SimulatedHaptics::Played(HapticType type) const {
    return _played[IndexOf(type)];
}

}  // namespace mr
