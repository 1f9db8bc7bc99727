/*
 * Numbers pose and parent changes with a growing version, against which cached matrices are
 * checked, and gathers handles of changed objects for a listener.
 */
#include "platform/core/TransformChanges.h"

#include <utility>

#include "platform/core/SceneObject.h"

namespace mr {

void TransformChanges::Note(Transform& transform) {
    // Stamped before the early return, as cached matrices need it even when nobody listens.
    transform._poseStamp = ++_poseVersion;
    if (!_listening || transform._changeEpoch == _epoch) {
        return;
    }
    transform._changeEpoch = _epoch;
    _changed.push_back(transform.GetObject().GetHandle());
}

void TransformChanges::ParentChanged(Transform& transform) {
    transform._poseStamp = ++_poseVersion;
    ++_hierarchyVersion;
}

std::vector<Handle> TransformChanges::Take() {
    ++_epoch;  // every transform may be noted again
    std::vector<Handle> taken = std::move(_changed);
    _changed.clear();
    return taken;
}

}  // namespace mr
