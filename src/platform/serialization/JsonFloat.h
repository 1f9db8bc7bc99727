#pragma once

#include <nlohmann/json.hpp>

namespace mr {

using Json = nlohmann::ordered_json;

// A float as a JSON number in its shortest decimal form: 0.1f prints as 0.1, 1.0f as 1.0.
// (Widening the float to double directly would print 0.10000000149011612.)
Json FloatToJson(float value);

}  // namespace mr
