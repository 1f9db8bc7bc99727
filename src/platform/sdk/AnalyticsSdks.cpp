/*
 * Builds the three recording SDKs over one shared recorder stamped with the world's clock.
 */
#include "platform/sdk/AnalyticsSdks.h"

#include "platform/core/World.h"
#include "platform/sdk/RecordingAppMetrics.h"
#include "platform/sdk/RecordingAttribution.h"
#include "platform/sdk/RecordingProductAnalytics.h"

namespace mr {

// _recorder is declared first, so it exists before the SDKs that receive it and outlives them.
AnalyticsSdks::AnalyticsSdks(World& world)
    : _recorder(world.GetTime()),
      _product(std::make_unique<RecordingProductAnalytics>(_recorder)),
      _metrics(std::make_unique<RecordingAppMetrics>(_recorder)),
      _attribution(std::make_unique<RecordingAttribution>(_recorder)) {}

AnalyticsSdks::~AnalyticsSdks() = default;

}  // namespace mr
