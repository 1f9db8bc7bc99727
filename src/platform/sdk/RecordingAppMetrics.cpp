#include "platform/sdk/RecordingAppMetrics.h"

#include <type_traits>

#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

Json ValueToJson(const MetricValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return FloatToJson(v);
            } else {
                return Json(v);
            }
        },
        value);
}

}  // namespace

void RecordingAppMetrics::ReportEvent(const std::string& name, const MetricParameters& parameters) {
    _records.push_back({Record::Kind::Event, name, parameters, {}});
}

void RecordingAppMetrics::ReportAppOpen(const std::string& deepLink) {
    _records.push_back({Record::Kind::AppOpen, {}, {}, deepLink});
}

void RecordingAppMetrics::WriteJsonLines(std::ostream& out) const {
    for (const Record& record : _records) {
        Json line = Json::object();
        line["sdk"] = "app_metrics";
        if (record.Type == Record::Kind::AppOpen) {
            line["type"] = "app_open";
            line["deep_link"] = record.DeepLink;
        } else {
            line["type"] = "event";
            line["name"] = record.Name;
            Json parameters = Json::object();
            for (const auto& [key, value] : record.Parameters) {
                parameters[key] = ValueToJson(value);
            }
            line["parameters"] = std::move(parameters);
        }
        out << line.dump() << "\n";
    }
}

}  // namespace mr
