#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "render/MeshPass.h"

namespace mr {

// A run of draws that share a mesh and a pattern, drawn with one instanced call.
struct DrawBatch {
    size_t First = 0;
    size_t Count = 0;
};

// Groups a pass's draws into batches. Opaque draws (`seeThrough` false) may be reordered: all
// draws of a mesh and pattern are brought together, the groups in the order of their first
// draw and the draws of a group in their given order (so a near-to-far order stays near to far
// within each group, and the nearest shapes still come first). See-through draws are blended in
// the order given, so only neighbours that share a mesh and pattern are joined.
std::vector<DrawBatch> BatchDraws(std::span<MeshDraw> draws, bool seeThrough);

}  // namespace mr
