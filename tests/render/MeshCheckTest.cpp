/*
 * Checks that MeshProblem returns an empty string for a mesh that can be drawn and an exact
 * message for each kind of damage, starting from one valid quad.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/MeshCheck.h"

namespace mr {
namespace {

TEST(MeshCheckTest, NamesWhatCannotBeDrawn) {
    Mesh good;
    good.Positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    good.Normals.assign(4, -Axis::Forward);
    good.Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles share the edge between corners 0 and 2. Dropping the last index leaves five;
    // writing 4 into slot 4 points one past the last corner, 3.
    good.Indices = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(MeshProblem(good), "");

    struct Case {
        std::string Name;
        std::function<void(Mesh&)> Break;
        std::string Expected;
    };
    const Case cases[] = {
        {"missing normal", [](Mesh& m) { m.Normals.pop_back(); }, "4 positions but 3 normals"},
        {"short uvs", [](Mesh& m) { m.Uvs.pop_back(); }, "4 positions but 3 texture coordinates"},
        {"partial triangle", [](Mesh& m) { m.Indices.pop_back(); },
         "5 indices, not a whole number of triangles"},
        {"index past the end", [](Mesh& m) { m.Indices[4] = 4; },
         "index 4 at 4 names no position (4 positions)"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps faults from adding up, so the message answers to one
        // change.
        Mesh broken = good;
        c.Break(broken);
        EXPECT_EQ(MeshProblem(broken), c.Expected) << c.Name;
    }
    Mesh noUvs = good;
    noUvs.Uvs.clear();
    EXPECT_EQ(MeshProblem(noUvs), "") << "texture coordinates are optional";
}

}  // namespace
}  // namespace mr
