#include "platform/serialization/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace mr {

Json FloatToJson(float value) {
    if (!std::isfinite(value)) {
        // JSON has no infinities or NaN; nlohmann would print null anyway.
        return Json(nullptr);
    }
    // Shortest digits that read back as the same float, read as a double. Both steps are
    // locale-free (strtod would misread "0.1" under a decimal-comma locale).
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double wide = 0.0;
    std::from_chars(buffer, written.ptr, wide);
    return Json(wide);
}

}  // namespace mr
