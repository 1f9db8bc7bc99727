#pragma once

#include <map>
#include <string>

namespace mr {

class IAttribution;

struct AttributionExtensions {
    // Sends the attribution event with its values; without values, an empty map.
    static void FireAttributionEvent(IAttribution& sdk, const std::string& eventName,
                                     const std::map<std::string, std::string>& eventValues = {});
};

}  // namespace mr
