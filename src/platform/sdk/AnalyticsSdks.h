#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/sdk/EventsRecorder.h"
#include "platform/sdk/IAppMetrics.h"
#include "platform/sdk/IAttribution.h"
#include "platform/sdk/IProductAnalytics.h"

namespace mr {

class World;

// The world's three analytics SDKs (product analytics, app metrics, attribution), which live
// as long as the world and so outlive scenes, as a real SDK's singletons do.
// `world.Require<AnalyticsSdks>()` makes the stand-ins, which all write to one recorder; the
// host gives the recorder its output (the events file).
class AnalyticsSdks final : public WorldSystem {
public:
    explicit AnalyticsSdks(World& world);
    ~AnalyticsSdks() override;

    IProductAnalytics& ProductAnalytics() { return *_product; }
    IAppMetrics& AppMetrics() { return *_metrics; }
    IAttribution& Attribution() { return *_attribution; }
    EventsRecorder& Recorder() { return _recorder; }

private:
    EventsRecorder _recorder;
    std::unique_ptr<IProductAnalytics> _product;
    std::unique_ptr<IAppMetrics> _metrics;
    std::unique_ptr<IAttribution> _attribution;
};

}  // namespace mr
