/*
 * Checks the road mesh laid along a path: its vertex and index counts, edges, normals and winding,
 * when it is rebuilt, and what is refused. The path gives points in world space while the mesh
 * holds them in the object's space, so vertices pass through the object's transform before the two
 * are compared. Rebuilds are followed through the mesh's Version, which goes up by one for each of
 * them.
 */
#include "platform/paths/RoadMeshCreator.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/paths/PathTestScenes.h"
#include "platform/rendering/Renderer.h"

namespace mr {
namespace {

TEST(RoadMeshCreator, SurfaceSpansTheWidthAndFacesOutwardInTheObjectsSpace) {
    World world;
    PathCreator* path = test::AddPath(world, "Road", test::CurvedPath(), {3, 1, -2}, {0, 30, 0});
    const Transform& t = path->GetTransform();
    for (float thickness : {0.0f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "thickness " << thickness);
        auto* road = path->GetObject().AddComponent<RoadMeshCreator>();
        road->SetRoadWidth(2.5f);
        road->SetThickness(thickness);
        const Mesh& mesh = *road->GetMesh();
        const VertexPath& vertices = path->Path();
        // A flat road has 2 vertices per path vertex and one quad per gap, a thick one 8 vertices
        // and four quads. With 3 path vertices that is 6 positions and 12 indices when flat, 24
        // and 48 when thick.
        const size_t ring = thickness > 0.0f ? 8 : 2;
        ASSERT_EQ(mesh.Positions.size(), ring * vertices.VertexCount());
        ASSERT_EQ(mesh.Indices.size(), (ring / 2) * 6 * (vertices.VertexCount() - 1));
        for (int i = 0; i < vertices.VertexCount(); i += 17) {
            Vec3 left = t.TransformPoint(mesh.Positions[ring * i]);
            Vec3 right = t.TransformPoint(mesh.Positions[ring * i + 1]);
            Vec3 expectedLeft = vertices.Points()[i] - vertices.Normals()[i] * 2.5f;
            Vec3 expectedRight = vertices.Points()[i] + vertices.Normals()[i] * 2.5f;
            EXPECT_LT(glm::length(left - expectedLeft), 1e-4f);
            EXPECT_LT(glm::length(right - expectedRight), 1e-4f);
            EXPECT_GT(glm::dot(t.TransformDirection(mesh.Normals[ring * i]), vertices.Up(i)),
                      0.999f);
        }
        // Every triangle is clockwise seen from the side its vertex normals point to.
        for (size_t k = 0; k < mesh.Indices.size(); k += 3) {
            const Vec3& a = mesh.Positions[mesh.Indices[k]];
            const Vec3& b = mesh.Positions[mesh.Indices[k + 1]];
            const Vec3& c = mesh.Positions[mesh.Indices[k + 2]];
            // In this left-handed space the cross product points toward the side from which a, b,
            // c run clockwise: (0,0,0), (0,0,1), (1,0,0) gives (0,1,0), up. The strict comparison
            // also rejects triangles without area.
            Vec3 facing = glm::cross(b - a, c - a);
            ASSERT_GT(glm::dot(facing, mesh.Normals[mesh.Indices[k]]), 0.0f)
                << "triangle " << k / 3;
        }
        // Both passes use the same object, so the road of one pass is destroyed, and a frame run,
        // before the next adds its own.
        world.Destroy(road);
        world.Frame(1.0f / 60.0f);
    }
}

TEST(RoadMeshCreator, RebuildsWhenThePathChangesWhileEnabledAndHandsTheMeshToItsRenderer) {
    World world;
    PathCreator* path = test::AddPath(world, "Road", BezierPath());
    auto* renderer = path->GetObject().AddComponent<Renderer>();
    auto* road = path->GetObject().AddComponent<RoadMeshCreator>();
    // Held through the whole test: the later checks look at this same pointer, so a rebuild has to
    // refill the mesh in place for the renderer to see it.
    std::shared_ptr<Mesh> mesh = road->GetMesh();
    EXPECT_EQ(renderer->GetMesh(), mesh);
    uint64_t version = mesh->Version;

    path->SetBezier(test::CurvedPath());
    EXPECT_EQ(mesh->Version, version + 1);
    // The thickness is not set in this test, so 8 vertices per ring also shows that a road is
    // thick by default.
    EXPECT_EQ(mesh->Positions.size(), 8u * path->Path().VertexCount());

    road->SetEnabled(false);
    path->SetBezier(BezierPath());
    EXPECT_EQ(mesh->Version, version + 1);
    // An explicit update works while disabled and picks up the path change that was skipped.
    road->TriggerUpdate();
    EXPECT_EQ(mesh->Version, version + 2);
    EXPECT_EQ(mesh->Positions.size(), 8u * path->Path().VertexCount());
}

TEST(RoadMeshCreator, WithoutAPathOrWithANegativeWidthItIsRefused) {
    World world;
    LogCapture log;
    SceneObject* bare = world.CreateObject("Bare");
    auto* road = bare->AddComponent<RoadMeshCreator>();
    EXPECT_TRUE(log.Contains("RoadMeshCreator on \"Bare\" needs a PathCreator on the same object"));
    EXPECT_THROW(road->TriggerUpdate(), std::logic_error);

    PathCreator* path = test::AddPath(world, "Road", BezierPath());
    auto* good = path->GetObject().AddComponent<RoadMeshCreator>();
    EXPECT_THROW(good->SetRoadWidth(-1.0f), std::invalid_argument);
    // The refused width leaves the earlier value, here the default of 1, in place.
    EXPECT_FLOAT_EQ(good->RoadWidth(), 1.0f);
}

}  // namespace
}  // namespace mr
