/*
 * Passes attribution events straight to the SDK, adding no check and no change of its own.
 */
#include "services/analytics/AttributionExtensions.h"

#include "platform/sdk/IAttribution.h"

namespace mr {

void AttributionExtensions::FireAttributionEvent(
    IAttribution& sdk, const std::string& eventName,
    const std::map<std::string, std::string>& eventValues) {
    sdk.SendEvent(eventName, eventValues);
}

}  // namespace mr
