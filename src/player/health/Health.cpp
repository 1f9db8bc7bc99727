#include "player/health/Health.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mr {

void Health::Change(int delta) {
    // Summed wide so a huge heal saturates instead of wrapping round to a fatal value.
    int64_t next = static_cast<int64_t>(_currentValue) + delta;
    if (next <= 0) {
        _currentValue = 0;
        _dead.Raise();
    } else {
        _currentValue = static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max()));
    }
    _valueChanged.Raise(_currentValue);
}

}  // namespace mr
