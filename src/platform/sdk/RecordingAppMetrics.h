#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/sdk/IAppMetrics.h"

namespace mr {

// The stand-in app-metrics SDK: records every report in order, so tests can read them and
// headless runs can write them out. It needs no key, so none can leak into its output.
class RecordingAppMetrics final : public IAppMetrics {
public:
    struct Record {
        enum class Kind { Event, AppOpen };
        Kind Type = Kind::Event;
        std::string Name;             // the event name; empty for an app open
        MetricParameters Parameters;  // the event's parameters
        std::string DeepLink;         // the app open's link
    };

    void ReportEvent(const std::string& name, const MetricParameters& parameters) override;
    void ReportAppOpen(const std::string& deepLink) override;

    const std::vector<Record>& Records() const { return _records; }
    void Clear() { _records.clear(); }

    // One JSON object per line, in order of the reports:
    //   {"sdk":"app_metrics","type":"event","name":"level_start","parameters":{"level":1}}
    //   {"sdk":"app_metrics","type":"app_open","deep_link":""}
    void WriteJsonLines(std::ostream& out) const;

private:
    std::vector<Record> _records;
};

}  // namespace mr
