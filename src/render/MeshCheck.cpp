/*
 * Checks a mesh's array sizes and indices, returning the first problem found as text. An entirely
 * empty mesh passes.
 */
#include "render/MeshCheck.h"

#include <fmt/format.h>

namespace mr {

std::string MeshProblem(const Mesh& mesh) {
    const size_t count = mesh.Positions.size();
    if (mesh.Normals.size() != count) {
        return fmt::format("{} positions but {} normals", count, mesh.Normals.size());
    }
    if (!mesh.Uvs.empty() && mesh.Uvs.size() != count) {
        return fmt::format("{} positions but {} texture coordinates", count, mesh.Uvs.size());
    }
    if (mesh.Indices.size() % 3 != 0) {
        return fmt::format("{} indices, not a whole number of triangles", mesh.Indices.size());
    }
    for (size_t i = 0; i < mesh.Indices.size(); ++i) {
        // Valid indices run from 0 to count - 1: with 3 positions, index 3 is refused.
        if (mesh.Indices[i] >= count) {
            return fmt::format("index {} at {} names no position ({} positions)", mesh.Indices[i],
                               i, count);
        }
    }
    return {};
}

}  // namespace mr
