/*
 * Checks the geometry of primitive shapes, full and coarse, against a table of expected bounds.
 * Each mesh must first have arrays of matching size and whole triangles, because the loops after
 * that index them directly; then its extents, triangle facing and normal lengths are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rendering/PrimitiveMesh.h"

namespace mr {
namespace {

TEST(PrimitiveMesh, ShapesAreClosedOverTheirBoundsAndFaceOutwards) {
    struct Case {
        PrimitiveShape Shape;
        Vec3 Min, Max;
    };
    const Case cases[] = {
        {PrimitiveShape::Cube, Vec3(-0.5f), Vec3(0.5f)},
        {PrimitiveShape::Sphere, Vec3(-0.5f), Vec3(0.5f)},
        {PrimitiveShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {PrimitiveShape::Cone, Vec3(-0.5f), Vec3(0.5f)},
    };
    for (const Case& c : cases) {
        for (bool coarse : {false, true}) {
            SCOPED_TRACE(std::string(NamedEnumCodec<PrimitiveShape>::NameOf(c.Shape)) +
                         (coarse ? " coarse" : ""));
            auto get = coarse ? &PrimitiveMesh::GetCoarse : &PrimitiveMesh::Get;
            auto mesh = get(c.Shape);
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh, get(c.Shape));  // built once, shared
            ASSERT_EQ(mesh->Normals.size(), mesh->Positions.size());
            ASSERT_EQ(mesh->Uvs.size(), mesh->Positions.size());
            ASSERT_EQ(mesh->Indices.size() % 3, 0u);
            ASSERT_FALSE(mesh->Indices.empty());
            // Starts inside out and far beyond the expected bounds, so the first vertex replaces
            // both corners.
            Vec3 low(1e9f), high(-1e9f);
            for (Vec3 p : mesh->Positions) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
            EXPECT_LT(glm::length(low - c.Min), 1e-4f);
            EXPECT_LT(glm::length(high - c.Max), 1e-4f);
            int wrong = 0;
            for (size_t i = 0; i < mesh->Indices.size(); i += 3) {
                uint32_t a = mesh->Indices[i], b = mesh->Indices[i + 1], d = mesh->Indices[i + 2];
                // ASSERT leaves the test on a bad index, before it is used to read positions and
                // normals.
                ASSERT_LT(std::max({a, b, d}), mesh->Positions.size());
                // Clockwise seen from the front in left-handed axes: the cross product of the
                // edges points along the surface normal.
                Vec3 face = glm::cross(mesh->Positions[b] - mesh->Positions[a],
                                       mesh->Positions[d] - mesh->Positions[a]);
                // On a curved side the three normals differ, so their sum stands for the whole
                // triangle. Only the sign of the dot product counts, so it needs no normalising.
                Vec3 normal = mesh->Normals[a] + mesh->Normals[b] + mesh->Normals[d];
                // Zero counts as wrong too: a triangle with two equal corners has a zero cross
                // product. Counting gives one failure per mesh instead of one per triangle.
                wrong += glm::dot(face, normal) <= 0.0f;
            }
            EXPECT_EQ(wrong, 0);
            for (Vec3 n : mesh->Normals) {
                EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
            }
        }
    }
    EXPECT_EQ(PrimitiveMesh::Get(PrimitiveShape::None), nullptr);
}

}  // namespace
}  // namespace mr
