/*
 * Turns each analytics call into a Record stamped with the clock's time and frame, then passes it
 * to the output as a JSON line, keeps it in memory, or both. JsonLine does the formatting and
 * depends on nothing but the record.
 */
#include "platform/sdk/EventsRecorder.h"

#include <type_traits>

#include "platform/core/Time.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

Json ValueToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            // Only floats go through FloatToJson; ints, bools and strings become the matching JSON
            // type directly.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return FloatToJson(v);
            } else {
                return Json(v);
            }
        },
        value);
}

}  // namespace

void EventsRecorder::Add(std::string_view sdk, std::string_view kind, const std::string& name,
                         AnalyticsParameters params) {
    Record record{_clock.Now(), _clock.FrameCount(), std::string(sdk), std::string(kind),
                  name,         std::move(params)};
    // Must come before the record is moved into _records, which would leave its texts and
    // parameters emptied.
    if (_output) {
        _output(JsonLine(record));
    }
    if (_keep) {
        _records.push_back(std::move(record));
    }
}

std::string EventsRecorder::JsonLine(const Record& record) {
    Json line = Json::object();
    line["t"] = FloatToJson(record.Time);
    line["frame"] = record.Frame;
    line["sdk"] = record.Sdk;
    line["kind"] = record.Kind;
    line["name"] = record.Name;
    Json params = Json::object();
    for (const auto& [key, value] : record.Params) {
        // A repeated name keeps its last value in the line: level 1 followed by level 2 writes
        // only 2, while the kept record holds both.
        params[key] = ValueToJson(value);
    }
    line["params"] = std::move(params);
    // Names and texts come from the game, but a broken byte must not stop the line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mr
