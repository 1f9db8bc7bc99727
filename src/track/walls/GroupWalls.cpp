/*
 * Collects the child walls at start and breaks them all in one call.
 */
#include "track/walls/GroupWalls.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "track/walls/Wall.h"

namespace mr {

MR_REGISTER_COMPONENT(GroupWalls);

void GroupWalls::Start() {
    _walls.clear();
    for (Wall* wall : GetObject().GetComponentsInChildren<Wall>()) {
        _walls.emplace_back(wall);
    }
}

void GroupWalls::Destroy() {
    for (const ObjectRef<Wall>& entry : _walls) {
        if (Wall* wall = entry.Get()) {
            // Damage equal to the current health comes first, so the burst below acts on a wall
            // already beaten down.
            wall->TakeDamage(static_cast<int>(wall->CurrentHealth()));
            wall->Destroy();
        }
    }
}

}  // namespace mr
