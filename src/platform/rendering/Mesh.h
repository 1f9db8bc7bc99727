#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

// Triangle mesh data for the window to draw: positions with normals and texture
// coordinates, triangles as index triples (clockwise seen from the front, left-handed).
struct Mesh {
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<uint32_t> Indices;
    // Grows whenever the data is rebuilt, so the renderer knows to upload it again.
    uint64_t Version = 0;
};

}  // namespace mr
