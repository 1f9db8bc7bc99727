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
    // Changes with every pose or parent change anywhere in the world (listening or not); each
    // transform keeps the version of its own last change, so a computed world matrix stays
    // valid until the transform or one of its ancestors changes.
    uint64_t PoseVersion() const { return _poseVersion; }
    // An object got or left a parent (`transform` is the object's).
    void ParentChanged(Transform& transform);
    // Changes whenever an object gets or leaves a parent (created, destroyed or moved in the
    // hierarchy), so a system can keep what it learnt about a subtree until then.
    uint64_t HierarchyVersion() const { return _hierarchyVersion; }
    // The scene objects noted since the last take, as handles (they may be gone by now).
    std::vector<Handle> Take();

private:
    bool _listening = false;
    uint64_t _poseVersion = 1;
    uint64_t _hierarchyVersion = 1;
    uint32_t _epoch = 1;
    std::vector<Handle> _changed;
};

}  // namespace mr
