#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"

namespace mr {

class Transform;

// The objects whose transform (local pose, scale or parent) changed since a system last took
// the list, so a system that mirrors world poses (physics) visits only what moved instead of
// every transform each step. Nothing is recorded until a system starts listening. A change of
// a parent is recorded on the parent only: the taker walks the subtree.
class TransformChanges {
public:
    void Listen() { _listening = true; }
    bool Listening() const { return _listening; }

    // Called by Transform on every change; records each object once per take.
    void Note(Transform& transform);
    // Changes with every pose or parent change anywhere in the world (listening or not), so a
    // transform can keep a computed world matrix until then.
    uint64_t PoseVersion() const { return _poseVersion; }
    void ParentChanged() { ++_poseVersion; }
    // The scene objects noted since the last take, as handles (they may be gone by now).
    std::vector<Handle> Take();

private:
    bool _listening = false;
    uint64_t _poseVersion = 1;
    uint32_t _epoch = 1;
    std::vector<Handle> _changed;
};

}  // namespace mr
