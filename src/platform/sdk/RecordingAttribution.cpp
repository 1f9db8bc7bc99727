/*
 * Turns an attribution event into one recorder entry, converting the map of string values into the
 * parameter list the recorder takes.
 */
#include "platform/sdk/RecordingAttribution.h"

#include "platform/sdk/EventsRecorder.h"

namespace mr {

void RecordingAttribution::SendEvent(const std::string& name,
                                     const std::map<std::string, std::string>& values) {
    AnalyticsParameters params;
    // A std::map iterates by key, so the params come out sorted by key.
    for (const auto& [key, value] : values) {
        params.emplace_back(key, value);
    }
    _recorder.Add(EventsRecorder::AttributionSdk, EventsRecorder::EventKind, name,
                  std::move(params));
}

}  // namespace mr
