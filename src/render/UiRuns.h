#pragma once

#include <imgui.h>

#include <cstddef>
#include <vector>

namespace mr {

// A stretch of a UI draw command's triangles that is drawn one way: solid (vertex colours
// alone) or textured (sampling the font atlas).
struct UiRun {
    // In indices, from the start of the draw list's index buffer.
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
    bool Solid = false;
};

// Splits `indexCount` indices from `firstIndex` (three a triangle, indexing `vertices` from
// `vertexOffset`) into runs in their order: a triangle whose three corners all sit on the
// atlas's white texel (`whiteUv`) is solid, since sampling there gives plain white; any other
// triangle (text) is textured. Blending order is kept: runs are only ever neighbours.
std::vector<UiRun> SplitUiRuns(const ImDrawVert* vertices, size_t vertexOffset,
                               const ImDrawIdx* indices, size_t firstIndex, size_t indexCount,
                               ImVec2 whiteUv);

}  // namespace mr
