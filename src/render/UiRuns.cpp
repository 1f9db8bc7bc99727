/*
 * Cuts a draw command's index range into the longest neighbouring stretches of solid or textured
 * triangles in one pass.
 */
#include "render/UiRuns.h"

namespace mr {

std::vector<UiRun> SplitUiRuns(const ImDrawVert* vertices, size_t vertexOffset,
                               const ImDrawIdx* indices, size_t firstIndex, size_t indexCount,
                               ImVec2 whiteUv) {
    auto onWhite = [&](ImDrawIdx index) {
        const ImVec2 uv = vertices[vertexOffset + index].uv;
        // The match is exact, so solid shapes must carry the white texel's coordinates unchanged.
        return uv.x == whiteUv.x && uv.y == whiteUv.y;
    };
    std::vector<UiRun> runs;
    // One or two indices left over at the end are ignored.
    for (size_t i = firstIndex; i + 3 <= firstIndex + indexCount; i += 3) {
        const bool solid =
            onWhite(indices[i]) && onWhite(indices[i + 1]) && onWhite(indices[i + 2]);
        if (!runs.empty() && runs.back().Solid == solid) {
            runs.back().IndexCount += 3;
        } else {
            runs.push_back({i, 3, solid});
        }
    }
    return runs;
}

}  // namespace mr
