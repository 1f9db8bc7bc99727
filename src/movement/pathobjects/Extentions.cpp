/*
 * Finds the path nearest to a point by measuring the straight-line distance to each path's closest
 * point.
 */
#include "movement/pathobjects/Extentions.h"

#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/paths/PathCreator.h"

namespace mr {

PathCreator* Extentions::FindNearestPath(const World& world, const Vec3& position) {
    PathCreator* best = nullptr;
    // Starting at the largest float lets the first path at a smaller distance win; the strict
    // comparison below then keeps the earlier of two equals.
    float bestDistance = std::numeric_limits<float>::max();
    for (PathCreator* path : world.FindAll<PathCreator>()) {
        float distance = glm::length(position - path->Path().GetClosestPointOnPath(position));
        if (distance < bestDistance) {
            best = path;
            bestDistance = distance;
        }
    }
    return best;
}

PathCreator* Extentions::FindNearestPath(const Transform& transform) {
    return FindNearestPath(transform.GetObject().GetWorld(), transform.Position());
}

}  // namespace mr
