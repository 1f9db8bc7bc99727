#pragma once

#include <functional>
#include <string>

namespace mr {

// The product-analytics API key, a setting of the build: 32 lowercase hexadecimal characters
// from MR_ANALYTICS_API_KEY, or the source tree's placeholder. It is a secret: no message and
// no events line shows it.
struct AnalyticsSettings {
    static constexpr const char* ApiKeyVariable = "MR_ANALYTICS_API_KEY";
    static constexpr const char* PlaceholderApiKey = "00000000000000000000000000000000";

    using Environment = std::function<const char*(const char*)>;

    // Throws std::runtime_error naming the variable (not its value) when it is malformed.
    static std::string ApiKey(const Environment& environment);
    static std::string ApiKey();
};

}  // namespace mr
