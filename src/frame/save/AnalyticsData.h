#pragma once

#include <string>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The analytics part of the saved game. Kept in the record for the saved form; the analytics
// component keeps its own counters under other store keys.
class AnalyticsData {
public:
    int SessionId = 0;
    std::string RegDay;

    bool operator==(const AnalyticsData&) const = default;
    void Fields(FieldVisitor& v);
};

}  // namespace mr
