#pragma once

#include <string>

#include "platform/rendering/Mesh.h"

namespace mr {

// What makes a mesh impossible to draw, or empty when it can be drawn: normals (and texture
// coordinates, when given) must match the positions one for one, and indices must come in
// triples that name existing positions. Game code builds meshes; the renderer refuses a bad
// one with this reason instead of reading past its arrays.
std::string MeshProblem(const Mesh& mesh);

}  // namespace mr
