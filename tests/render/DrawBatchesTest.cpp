#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/DrawBatches.h"

namespace mr {
namespace {

// Batching only compares mesh identities, so stand-in addresses serve (never dereferenced).
const GpuMesh* MeshNo(uintptr_t n) {
    return reinterpret_cast<const GpuMesh*>(n * 64);
}

// A draw told apart by its tint's red (its place in the given order).
MeshDraw DrawOf(uintptr_t mesh, float id, MeshPattern pattern = MeshPattern::Plain) {
    MeshDraw draw;
    draw.Mesh = MeshNo(mesh);
    draw.Tint = Color{id, 0.0f, 0.0f, 1.0f};
    draw.Pattern = pattern;
    return draw;
}

// "mesh:id" of each draw, and "first+count" of each batch.
std::string Describe(const std::vector<MeshDraw>& draws, const std::vector<DrawBatch>& batches) {
    std::string text;
    for (const MeshDraw& d : draws) {
        text += std::to_string(reinterpret_cast<uintptr_t>(d.Mesh) / 64) + ":" +
                std::to_string(static_cast<int>(d.Tint.R)) + " ";
    }
    text += "|";
    for (const DrawBatch& b : batches) {
        text += " " + std::to_string(b.First) + "+" + std::to_string(b.Count);
    }
    return text;
}

TEST(DrawBatches, OpaqueDrawsOfAMeshAndPatternGoTogetherInTheirOrder) {
    // Meshes 1, 2, 1, 3, 2 and mesh 1 once more as a road: the groups follow their first
    // draw, each keeps its draws' order, and a different pattern is a group of its own.
    std::vector<MeshDraw> draws{DrawOf(1, 0), DrawOf(2, 1), DrawOf(1, 2),
                                DrawOf(3, 3), DrawOf(2, 4), DrawOf(1, 5, MeshPattern::Road)};
    const std::vector<DrawBatch> batches = BatchDraws(draws, false);
    EXPECT_EQ(Describe(draws, batches), "1:0 1:2 2:1 2:4 3:3 1:5 | 0+2 2+2 4+1 5+1");
}

TEST(DrawBatches, SeeThroughDrawsKeepTheirBlendingOrder) {
    // Only neighbours of one mesh and pattern are joined; nothing moves.
    std::vector<MeshDraw> draws{DrawOf(1, 0), DrawOf(2, 1), DrawOf(1, 2), DrawOf(1, 3),
                                DrawOf(1, 4, MeshPattern::Shadow)};
    const std::vector<DrawBatch> batches = BatchDraws(draws, true);
    EXPECT_EQ(Describe(draws, batches), "1:0 2:1 1:2 1:3 1:4 | 0+1 1+1 2+2 4+1");
}

}  // namespace
}  // namespace mr
