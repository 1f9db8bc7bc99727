/*
 * Lists the analytics members under their names in the saved form.
 */
#include "frame/save/AnalyticsData.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void AnalyticsData::Fields(FieldVisitor& v) {
    v("SessionId", SessionId);
    v("RegDay", RegDay);
}

}  // namespace mr
