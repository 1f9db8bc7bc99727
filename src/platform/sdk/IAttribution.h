#pragma once

#include <map>
#include <string>

namespace mr {

// The attribution SDK as the game uses it: named events with string values, which the
// attribution service ties to the install. Called on the main thread.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void SendEvent(const std::string& name,
                           const std::map<std::string, std::string>& values) = 0;
};

}  // namespace mr
