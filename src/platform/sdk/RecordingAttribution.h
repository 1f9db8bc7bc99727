#pragma once

#include "platform/sdk/IAttribution.h"

namespace mr {

class EventsRecorder;

// The stand-in attribution SDK: every event goes to the recorder as an "attribution" record
// with its string values as params.
class RecordingAttribution final : public IAttribution {
public:
    // `recorder` must outlive the SDK.
    explicit RecordingAttribution(EventsRecorder& recorder) : _recorder(recorder) {}

    void SendEvent(const std::string& name,
                   const std::map<std::string, std::string>& values) override;

private:
    EventsRecorder& _recorder;
};

}  // namespace mr
