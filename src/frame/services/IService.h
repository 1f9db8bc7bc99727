#pragma once

namespace mr {

// Marker of the types the service container may hold.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace mr
