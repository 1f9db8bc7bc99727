#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mr {

// One parameter value of an app-metrics event; ints stay ints.
using MetricValue = std::variant<int, float, bool, std::string>;
// Event parameters by name, in the order the caller gave them.
using MetricParameters = std::vector<std::pair<std::string, MetricValue>>;

// The app-metrics SDK as the game uses it: named events with parameters and the report that
// the app was opened. Called on the main thread; a real SDK plugs in behind this.
class IAppMetrics {
public:
    virtual ~IAppMetrics() = default;
    virtual void ReportEvent(const std::string& name, const MetricParameters& parameters) = 0;
    // `deepLink` is the link the app was opened with, empty when none.
    virtual void ReportAppOpen(const std::string& deepLink) = 0;
};

}  // namespace mr
