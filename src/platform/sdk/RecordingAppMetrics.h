#pragma once

#include "platform/sdk/IAppMetrics.h"

namespace mr {

class EventsRecorder;

// The stand-in app-metrics SDK: every report goes to the recorder as a "metrics" record (the
// app open as the event "app_open" with its "deep_link"). It needs no key, so none can leak.
class RecordingAppMetrics final : public IAppMetrics {
public:
    // `recorder` must outlive the SDK.
    explicit RecordingAppMetrics(EventsRecorder& recorder) : _recorder(recorder) {}

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportAppOpen(const std::string& deepLink) override;

private:
    EventsRecorder& _recorder;
};

}  // namespace mr
