#pragma once

#include <memory>

#include "platform/sdk/IAppMetrics.h"

namespace mr {

// Process-wide access to the app-metrics SDK, which outlives scenes (like a real SDK's
// singleton). Until another one is installed it is a RecordingAppMetrics.
class AppMetrics {
public:
    static IAppMetrics& Instance();
    // Replaces the SDK for the rest of the process; null restores a fresh recording one.
    // Do not keep the reference of `Instance()` across an install.
    static void Install(std::shared_ptr<IAppMetrics> sdk);
};

}  // namespace mr
