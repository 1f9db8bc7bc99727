#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Rotation.h"
#include "platform/rendering/PrimitiveMesh.h"
#include "render/CameraMatrices.h"
#include "render/FlatCover.h"

namespace mr {
namespace {

// Two triangles over [0, 2] x [0, 1] on the ground (y = 0), clockwise seen from above.
Mesh GroundStrip() {
    Mesh mesh;
    mesh.Positions = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};
    mesh.Normals.assign(4, Vec3(0, 1, 0));
    mesh.Indices = {0, 3, 2, 0, 2, 1};
    return mesh;
}

// Only a mesh that is flat across an axis, faces one way and fills its rectangle has one.
TEST(FlatCover, OnlyAFlatOneSidedMeshWithoutGapsFillsARectangle) {
    const auto plane = FlatCoverOf(*PrimitiveMesh::Get(PrimitiveShape::Plane));
    ASSERT_TRUE(plane);
    for (const Vec3& corner : plane->Corners) {
        EXPECT_FLOAT_EQ(5.0f, std::abs(corner.x));
        EXPECT_FLOAT_EQ(0.0f, corner.y);
        EXPECT_FLOAT_EQ(5.0f, std::abs(corner.z));
    }
    EXPECT_TRUE(FlatCoverOf(*PrimitiveMesh::Get(PrimitiveShape::Quad)));

    Mesh gap = GroundStrip();
    gap.Indices.resize(3);
    Mesh twoSided = GroundStrip();
    twoSided.Indices = {0, 3, 2, 0, 1, 2};
    Mesh slanted = GroundStrip();
    slanted.Positions[2].y = 0.5f;
    slanted.Positions[3].y = 0.5f;
    struct Case {
        const char* What;
        Mesh Shape;
    };
    const Case refused[] = {
        {"a solid", *PrimitiveMesh::Get(PrimitiveShape::Cube)},
        {"a triangle missing", gap},
        {"triangles facing both ways", twoSided},
        {"slanted", slanted},
        {"empty", Mesh{}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(FlatCoverOf(c.Shape)) << c.What;
    }
}

// Whether the ray through the centre of pixel (x, y) (from the bottom left) meets the ground
// rectangle [-half, half]^2 at y = 0 between the near and the far plane: worked out apart from
// the polygon clipping under test.
bool GroundUnderPixel(const Mat4& viewProjection, float x, float y, int width, int height,
                      float half) {
    const Mat4 back = glm::inverse(viewProjection);
    const Vec2 ndc(x / static_cast<float>(width) * 2.0f - 1.0f,
                   y / static_cast<float>(height) * 2.0f - 1.0f);
    Vec4 nearPoint = back * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = back * Vec4(ndc, 1.0f, 1.0f);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    if ((from.y > 0.0f) == (to.y > 0.0f)) {
        return false;
    }
    const Vec3 hit = from + (to - from) * (from.y / (from.y - to.y));
    return std::abs(hit.x) <= half && std::abs(hit.z) <= half;
}

// A runner's camera above a ground of 200 x 200 looking down at it: the rows the ground fills
// from edge to edge are found, and each of their pixels really looks at the ground; the sky
// above stays out. Nearer than the far plane only; from below the ground hides nothing.
TEST(FlatCover, FindsTheRowsAGroundFillsFromEdgeToEdge) {
    const auto cover = FlatCoverOf(*PrimitiveMesh::Get(PrimitiveShape::Plane));
    ASSERT_TRUE(cover);
    const Mat4 model = glm::scale(Mat4(1.0f), Vec3(20.0f, 1.0f, 20.0f));
    constexpr int Width = 160;
    constexpr int Height = 90;
    struct Case {
        const char* What;
        Vec3 Position;
        float Pitch;
        float Far;
        int LeastRows;  // at least this many rows covered
        int MostRows;
    };
    const Case cases[] = {
        {"looking down the track", {0, 6, -20}, 15, 1000, 55, 65},
        {"the far plane nearer than the horizon", {0, 6, -20}, 15, 30, 40, 55},
        {"looking straight down", {0, 10, 0}, 90, 1000, Height, Height},
        {"looking up", {0, 6, -20}, -40, 1000, 0, 0},
        {"from below the ground", {0, -6, -20}, -15, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CameraView camera;
        camera.Position = c.Position;
        camera.Rotation = Rotation::FromEuler({c.Pitch, 0, 0});
        camera.Far = c.Far;
        const Mat4 viewProjection =
            ProjectionMatrix(camera, static_cast<float>(Width) / Height) * ViewMatrix(camera);
        const RowSpan rows = CoveredRows(*cover, viewProjection * model, Width, Height);
        const int count = rows.Empty() ? 0 : rows.End - rows.First;
        EXPECT_LE(c.LeastRows, count);
        EXPECT_GE(c.MostRows, count);
        for (int row = rows.First; row < rows.End; ++row) {
            for (int x = 0; x < Width; ++x) {
                ASSERT_TRUE(GroundUnderPixel(viewProjection, static_cast<float>(x) + 0.5f,
                                             static_cast<float>(row) + 0.5f, Width, Height, 100.0f))
                    << "row " << row << ", pixel " << x;
            }
        }
    }
}

TEST(FlatCover, LeavesTheRowsACoveredRunDoesNotReachOverAnEnd) {
    struct Case {
        const char* What;
        RowSpan Covered;
        RowSpan Left;
    };
    const RowSpan rows{56, 720};
    const Case cases[] = {
        {"nothing covered", {}, {56, 720}},
        {"from the bottom up", {0, 600}, {600, 720}},
        {"from the top down", {650, 720}, {56, 650}},
        {"inside, touching no end", {100, 200}, {56, 720}},
        {"everything", {0, 720}, {720, 720}},
        {"below the rows", {0, 40}, {56, 720}},
    };
    for (const Case& c : cases) {
        const RowSpan left = LeftUncovered(rows, c.Covered);
        EXPECT_EQ(c.Left.Empty(), left.Empty()) << c.What;
        if (!c.Left.Empty()) {
            EXPECT_EQ(c.Left.First, left.First) << c.What;
            EXPECT_EQ(c.Left.End, left.End) << c.What;
        }
    }
}

}  // namespace
}  // namespace mr
