/*
 * Keeps the list of activated virtual cameras and picks the live one from it. Activated and
 * Deactivated edit the list; Live and Active only read it, skipping entries whose camera is gone
 * or not active.
 */
#include "platform/camera/VirtualCameraRegistry.h"

#include <algorithm>

namespace mr {

void VirtualCameraRegistry::Activated(VirtualCamera& camera) {
    // Removing the camera first prevents duplicate entries and moves one that is activated again
    // to the end, where it wins ties.
    Deactivated(camera);
    _entries.emplace_back(&camera);
}

void VirtualCameraRegistry::Deactivated(VirtualCamera& camera) {
    // Entries of freed cameras go too.
    std::erase_if(_entries, [&](const ObjectRef<VirtualCamera>& e) {
        VirtualCamera* c = e.Get();
        return c == nullptr || c == &camera;
    });
}

VirtualCamera* VirtualCameraRegistry::Live() const {
    VirtualCamera* live = nullptr;
    // Entries are in activation order, so ">=" lets the later of equal priorities win.
    for (const auto& e : _entries) {
        VirtualCamera* c = e.Get();
        if (c != nullptr && c->IsActiveAndEnabled() &&
            (live == nullptr || c->Priority() >= live->Priority())) {
            live = c;
        }
    }
    // Null when no camera is active.
    return live;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::Active() const {
    std::vector<VirtualCamera*> active;
    for (const auto& e : _entries) {
        if (VirtualCamera* c = e.Get(); c != nullptr && c->IsActiveAndEnabled()) {
            active.push_back(c);
        }
    }
    return active;
}

}  // namespace mr
