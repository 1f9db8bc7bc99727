#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mr {

// One parameter value of an analytics event or user property; ints stay ints.
using AnalyticsValue = std::variant<int, float, bool, std::string>;
// Event parameters by name, in the order the caller gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace mr
