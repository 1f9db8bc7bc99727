/*
 * Feeds SplitUiRuns hand-made vertices and indices and compares the runs it returns, written out
 * as text. A triangle is solid when its three corners sit on the white texel, and neighbouring
 * triangles of one kind join into a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/UiRuns.h"

namespace mr {
namespace {

const ImVec2 White{0.25f, 0.75f};
const ImVec2 Glyph{0.5f, 0.5f};

ImDrawVert Vertex(ImVec2 uv) {
    ImDrawVert v{};
    v.uv = uv;
    return v;
}

// Puts kind, first index and count into one string, so a single comparison also checks the order:
// "text 6+3" is three textured indices starting at index 6.
std::string Describe(const std::vector<UiRun>& runs) {
    std::string text;
    for (const UiRun& r : runs) {
        text += (r.Solid ? "solid " : "text ") + std::to_string(r.FirstIndex) + "+" +
                std::to_string(r.IndexCount) + "; ";
    }
    return text;
}

// Vertices 0-3 on the white texel, 4-6 a glyph's, vertex 7 on white but drawn from an
// offset of 4 (a list past 65536 vertices).
TEST(UiRuns, SolidTrianglesAndTextRunInTheirOrder) {
    const std::vector<ImDrawVert> vertices{Vertex(White), Vertex(White), Vertex(White),
                                           Vertex(White), Vertex(Glyph), Vertex(Glyph),
                                           Vertex(Glyph), Vertex(White)};
    struct Case {
        const char* What;
        std::vector<ImDrawIdx> Indices;
        size_t VertexOffset, First, Count;
        std::string Runs;
    };
    // In the first case the last panel stays a run of its own, since joining it to the first would
    // draw it under the text. A run's first index counts from the start of the whole list, hence
    // "solid 3+3" where First is 3. With offset 4, index 3 reads vertex 7, which is white.
    const std::vector<Case> cases{
        {"a panel, text over it, another panel",
         {0, 1, 2, 1, 2, 3, 4, 5, 6, 0, 2, 3},
         0,
         0,
         12,
         "solid 0+6; text 6+3; solid 9+3; "},
        {"one corner off white makes the triangle textured", {0, 1, 4}, 0, 0, 3, "text 0+3; "},
        {"a command's own stretch of the list",
         {4, 5, 6, 0, 1, 2, 4, 5, 6},
         0,
         3,
         6,
         "solid 3+3; text 6+3; "},
        {"indices counted from the command's vertex offset",
         {3, 3, 3, 0, 1, 2},
         4,
         0,
         6,
         "solid 0+3; text 3+3; "},
        {"no triangles", {}, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(SplitUiRuns(vertices.data(), c.VertexOffset, c.Indices.data(), c.First,
                                       c.Count, White)),
                  c.Runs)
            << c.What;
    }
}

}  // namespace
}  // namespace mr
