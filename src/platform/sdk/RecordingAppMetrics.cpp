/*
 * Turns both app-metrics reports into event records that are added to the recorder during the call
 * itself, keeping no state between calls.
 */
#include "platform/sdk/RecordingAppMetrics.h"

#include "platform/sdk/EventsRecorder.h"

namespace mr {

void RecordingAppMetrics::ReportEvent(const std::string& name,
                                      const AnalyticsParameters& parameters) {
    _recorder.Add(EventsRecorder::MetricsSdk, EventsRecorder::EventKind, name, parameters);
}

void RecordingAppMetrics::ReportAppOpen(const std::string& deepLink) {
    // An empty link is still recorded, as an empty parameter.
    _recorder.Add(EventsRecorder::MetricsSdk, EventsRecorder::EventKind, "app_open",
                  {{"deep_link", deepLink}});
}

}  // namespace mr
