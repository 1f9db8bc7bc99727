#pragma once

#include <string>

#include "platform/sdk/AnalyticsValue.h"

namespace mr {

// The app-metrics SDK as the game uses it: named events with parameters and the report that
// the app was opened. Called on the main thread; a real SDK plugs in behind this.
class IAppMetrics {
public:
    virtual ~IAppMetrics() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // `deepLink` is the link the app was opened with, empty when none.
    virtual void ReportAppOpen(const std::string& deepLink) = 0;
};

}  // namespace mr
