#pragma once

#include <string>

#include "platform/sdk/AnalyticsValue.h"

namespace mr {

// The product-analytics SDK as the game uses it: named events with properties, and user
// properties. Called on the main thread; a real SDK plugs in behind this.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;

    // With logging on, the SDK writes what it sends to the debug log (never its key).
    virtual void SetLogging(bool logging) = 0;
    // The key is a secret of the build: implementations never log or echo it.
    virtual void Initialize(const std::string& apiKey) = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& properties) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetUserProperty(const std::string& name, int value) = 0;
    // Takes effect only the first time the property is set for the user.
    virtual void SetOnceUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace mr
