/*
 * Passes events and user properties through one private Add, which optionally logs them and then
 * hands them to the recorder. Nothing here waits for Initialize, so calls made before it are
 * recorded too.
 */
#include "platform/sdk/RecordingProductAnalytics.h"

#include "platform/log/Log.h"
#include "platform/sdk/EventsRecorder.h"

namespace mr {

void RecordingProductAnalytics::Add(std::string_view kind, const std::string& name,
                                    AnalyticsParameters params) {
    if (_logging) {
        Log::Debug("product analytics: {} {}", kind, name);
    }
    _recorder.Add(EventsRecorder::ProductSdk, kind, name, std::move(params));
}

void RecordingProductAnalytics::LogEvent(const std::string& name,
                                         const AnalyticsParameters& properties) {
    Add(EventsRecorder::EventKind, name, properties);
}

void RecordingProductAnalytics::SetUserProperty(const std::string& name, int value) {
    Add(EventsRecorder::UserPropertyKind, name, {{"value", value}});
}

void RecordingProductAnalytics::SetOnceUserProperty(const std::string& name,
                                                    const std::string& value) {
    // insert reports true only for a new name, so a later call is dropped even with another value.
    // Names set through SetUserProperty are not remembered here.
    if (_setOnce.insert(name).second) {
        Add(EventsRecorder::UserPropertyKind, name, {{"value", value}, {"set_once", true}});
    }
}

}  // namespace mr
