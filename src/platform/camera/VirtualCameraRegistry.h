#pragma once

#include <vector>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/WorldSystem.h"

namespace mr {

class World;

// The world's enabled virtual cameras, with the order in which they were activated.
class VirtualCameraRegistry final : public WorldSystem {
public:
    explicit VirtualCameraRegistry(World&) {}

    void Activated(VirtualCamera& camera);
    void Deactivated(VirtualCamera& camera);

    // The highest priority among the active cameras; on a tie the one activated last.
    VirtualCamera* Live() const;
    // Active cameras, oldest activation first.
    std::vector<VirtualCamera*> Active() const;

private:
    // In activation order, the latest last.
    std::vector<ObjectRef<VirtualCamera>> _entries;
};

}  // namespace mr
