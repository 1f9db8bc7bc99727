#pragma once

#include <set>

#include "platform/sdk/IProductAnalytics.h"

namespace mr {

class EventsRecorder;

// The stand-in product-analytics SDK: events and user properties go to the recorder as
// "product" records. The key is only checked for being set; it is never recorded or logged.
// A set-once property is recorded the first time it is set in the process (a real service
// also keeps the first value across launches, which the recorded lines show by their order).
class RecordingProductAnalytics final : public IProductAnalytics {
public:
    // `recorder` must outlive the SDK.
    explicit RecordingProductAnalytics(EventsRecorder& recorder) : _recorder(recorder) {}

    void SetLogging(bool logging) override { _logging = logging; }
    void Initialize(const std::string& apiKey) override { _initialized = !apiKey.empty(); }
    bool IsInitialized() const { return _initialized; }

    void LogEvent(const std::string& name, const AnalyticsParameters& properties) override;
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void SetUserProperty(const std::string& name, int value) override;
    void SetOnceUserProperty(const std::string& name, const std::string& value) override;

private:
    void Add(std::string_view kind, const std::string& name, AnalyticsParameters params);

    EventsRecorder& _recorder;
    bool _logging = false;
    bool _initialized = false;
    std::set<std::string> _setOnce;
};

}  // namespace mr
