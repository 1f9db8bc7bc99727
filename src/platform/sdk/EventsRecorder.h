#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AnalyticsValue.h"

namespace mr {

class Time;

// Where the stand-in analytics SDKs put what they are asked to send: every event, user
// property and attribution event in order, stamped with the game clock, kept for tests and
// handed to an output (the events file) as one JSON line each:
//   {"t":12.5,"frame":750,"sdk":"product","kind":"event","name":"level_start","params":{"level":1}}
// `sdk` is "product", "metrics" or "attribution"; `kind` is "event" or "user_property" (whose
// params hold its "value").
class EventsRecorder {
public:
    struct Record {
        float Time = 0.0f;  // app time in seconds
        int64_t Frame = 0;
        std::string Sdk;
        std::string Kind;
        std::string Name;
        AnalyticsParameters Params;
    };

    static constexpr std::string_view ProductSdk = "product";
    static constexpr std::string_view MetricsSdk = "metrics";
    static constexpr std::string_view AttributionSdk = "attribution";
    static constexpr std::string_view EventKind = "event";
    static constexpr std::string_view UserPropertyKind = "user_property";

    // `clock` must outlive the recorder.
    explicit EventsRecorder(const Time& clock) : _clock(clock) {}

    void Add(std::string_view sdk, std::string_view kind, const std::string& name,
             AnalyticsParameters params);

    const std::vector<Record>& Records() const { return _records; }
    // Off: records only go to the output (a host writing a file for a long session).
    void SetKeepRecords(bool keep) { _keep = keep; }
    // Each later record also goes to `output` as its JSON line, without the newline.
    void SetOutput(std::function<void(const std::string&)> output) { _output = std::move(output); }

    static std::string JsonLine(const Record& record);

private:
    const Time& _clock;
    std::vector<Record> _records;
    bool _keep = true;
    std::function<void(const std::string&)> _output;
};

}  // namespace mr
