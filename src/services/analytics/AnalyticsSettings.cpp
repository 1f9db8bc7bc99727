/*
 * Reads the analytics key through a replaceable lookup function and checks its form before handing
 * it out.
 */
#include "services/analytics/AnalyticsSettings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace mr {

std::string AnalyticsSettings::ApiKey(const Environment& environment) {
    const char* value = environment(ApiKeyVariable);
    // Only an unset variable selects the placeholder; one set to an empty text goes on to the
    // check.
    if (value == nullptr) {
        return PlaceholderApiKey;
    }
    const std::string key(value);
    const bool hex = std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    // all_of is true for an empty text, so the length test is what rejects it.
    if (key.size() != 32 || !hex) {
        throw std::runtime_error(std::string(ApiKeyVariable) +
                                 " must be 32 lowercase hexadecimal characters");
    }
    return key;
}

std::string AnalyticsSettings::ApiKey() {
    return ApiKey([](const char* name) { return std::getenv(name); });
}

}  // namespace mr
