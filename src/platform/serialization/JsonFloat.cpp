#include "platform/serialization/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mr {

Json FloatToJson(float value) {
    if (!std::isfinite(value)) {
        // JSON has no infinities or NaN; nlohmann would print null anyway.
        return Json(nullptr);
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    *result.ptr = '\0';
    return Json(std::strtod(buffer, nullptr));
}

}  // namespace mr
