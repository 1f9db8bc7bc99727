#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

class PathCreator;
class Transform;
class World;

// Look-ups over the paths of a scene.
class Extentions {
public:
    // The active path whose closest point to `position` is nearest, in scene order, the
    // earlier winning a tie; null when the scene has no path.
    static PathCreator* FindNearestPath(const World& world, const Vec3& position);
    // The same, from a transform's position in its own world.
    static PathCreator* FindNearestPath(const Transform& transform);
};

}  // namespace mr
