/*
 * Checks how a level's scenery is dressed from the saved game: sky, fog, ground and road colours
 * by stage, props by level. Each test builds a StagedLevel, which writes a small save into a
 * memory store, loads a scene file and looks up the scenery. No frame is run after that, so the
 * tests compare the state the load itself leaves behind. PropCorners turns the merged prop meshes
 * into world-space points, which serve the checks on repeatability, on undrawn worlds and, through
 * CornersOnRoads, on the distance to the roads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/paths/PathCreator.h"
#include "platform/paths/RoadMeshCreator.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Renderer.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "track/scenery/StageLook.h"
#include "track/scenery/StageScenery.h"

namespace mr {
namespace {

// A level scene (the plain one unless named) opened on a saved game at `level` of `stage`.
struct StagedLevel {
    StagedLevel(int level, int stage, const std::string& scene = "Level", bool drawn = true) {
        // Set before the load, because the props already stand when the load returns; a later
        // switch would come after they were built.
        world.SetDrawn(drawn);
        // The save has to be in the store before the scene loads. StagedLevel(7, 1) writes 7 as
        // both level numbers and 1 as the stage.
        store.SetString("GameData", R"({"LevelData": {"LevelSerialNumber": )" +
                                        std::to_string(level) + R"(, "LevelNumber": )" +
                                        std::to_string(level) + R"(, "EnvironmentStageNumber": )" +
                                        std::to_string(stage) + "}}");
        world.LoadSceneFileNow((DataFolder::Get() / "scenes" / (scene + ".json")).string());
        // PropCorners needs this to be non-null.
        scenery = world.FindFirstActive<StageScenery>();
    }

    // Every corner of the merged props, in world space.
    std::vector<Vec3> PropCorners() const {
        std::vector<Vec3> corners;
        for (Renderer* r : scenery->Props()->GetComponentsInChildren<Renderer>()) {
            const Mat4 toWorld = r->GetTransform().LocalToWorld();
            for (const Vec3& p : r->GetMesh()->Positions) {
                // The w of 1 makes the matrix apply its translation as well as its rotation and
                // scale.
                corners.push_back(Vec3(toWorld * Vec4(p, 1.0f)));
            }
        }
        return corners;
    }

    // Declared before the world, which is handed its address: the store is built first and
    // destroyed last.
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    StageScenery* scenery = nullptr;
};

TEST(StageScenery, EachStageOfTheLevelRecordBringsItsSkyFogGroundAndRoad) {
    const char* const names[] = {"Meadow", "Desert", "Glacier", "Volcano"};
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(names[stage]);
        // Gives levels 2, 7, 12 and 17, the second of each run of five that shares a stage.
        StagedLevel level(5 * stage + 2, stage);
        ASSERT_NE(nullptr, level.scenery);
        EXPECT_EQ(stage, level.scenery->Stage());
        // The expected values are read from the look asset itself, so recolouring a stage needs no
        // change here.
        const auto look = Resources::Load<StageLook>(std::string("StageLooks/") + names[stage]);
        const RenderSettings& settings = level.world.Require<RenderSettings>();
        EXPECT_EQ(look->FogColor, settings.FogColor());
        EXPECT_FLOAT_EQ(look->FogDensity, settings.FogDensity());
        ASSERT_NE(nullptr, settings.SkyMaterial());
        EXPECT_EQ(look->SkyTop, settings.SkyMaterial()->GetColor(RenderSettings::SkyTopColor));
        EXPECT_EQ(look->SkyBottom,
                  settings.SkyMaterial()->GetColor(RenderSettings::SkyBottomColor));
        // The ground object is called "Meadow" on all four stages; only its colour follows the
        // stage.
        const SceneObject* ground = level.world.FindObject("Meadow");
        ASSERT_NE(nullptr, ground);
        EXPECT_EQ(look->GroundColor,
                  ground->GetComponent<Renderer>()->ResolveColor("_Color", Color{}));
        for (RoadMeshCreator* road : level.world.FindAll<RoadMeshCreator>()) {
            const Renderer* renderer = road->GetComponent<Renderer>();
            ASSERT_NE(nullptr, renderer->CurrentMaterial());
            EXPECT_EQ("Road", renderer->CurrentMaterial()->Shader());
            EXPECT_EQ(look->EdgeColor, renderer->ResolveColor("_EdgeColor", Color{}));
        }
        EXPECT_FALSE(level.PropCorners().empty()) << "props stand along the road";
    }
}

// A level is dressed the same on every run; another level of the same stage differently.
TEST(StageScenery, TheSameLevelGetsTheSamePropsAndAnotherLevelOthers) {
    StagedLevel first(7, 1), again(7, 1), other(8, 1);
    // Compares exact floats in order, so the same props listed in a different order would fail
    // too.
    EXPECT_EQ(first.PropCorners(), again.PropCorners());
    EXPECT_NE(first.PropCorners(), other.PropCorners());
}

// A world nobody draws gets the same props tree (objects, names, renderers), only without
// vertices.
TEST(StageScenery, AnUndrawnWorldKeepsThePropObjectsWithoutTheirVertices) {
    StagedLevel drawn(7, 1), undrawn(7, 1, "Level", false);
    auto batches = [](const StagedLevel& level) {
        std::vector<std::string> names;
        for (Renderer* r : level.scenery->Props()->GetComponentsInChildren<Renderer>()) {
            names.push_back(r->GetObject().Path());
        }
        return names;
    };
    // Two empty lists would also compare equal, so the drawn level must have batches first.
    ASSERT_FALSE(batches(drawn).empty());
    EXPECT_EQ(batches(drawn), batches(undrawn));
    EXPECT_FALSE(drawn.PropCorners().empty());
    EXPECT_TRUE(undrawn.PropCorners().empty());
}

// Prop corners standing on any road of the level.
int CornersOnRoads(const StagedLevel& level) {
    int onRoad = 0;
    const std::vector<Vec3> corners = level.PropCorners();
    // Without corners the count would be 0 and pass for props that keep off the road.
    EXPECT_FALSE(corners.empty());
    for (RoadMeshCreator* road : level.world.FindAll<RoadMeshCreator>()) {
        const VertexPath& path = road->GetComponent<PathCreator>()->Path();
        for (const Vec3& corner : corners) {
            // Height is dropped from the distance, so a corner hanging above a road counts as on
            // it. A corner near two roads is counted once for each, which does no harm as callers
            // expect 0.
            const Vec3 nearest = path.GetClosestPointOnPath(corner);
            onRoad +=
                glm::length(Vec2(corner.x - nearest.x, corner.z - nearest.z)) < road->RoadWidth();
        }
    }
    return onRoad;
}

// No prop reaches onto a road, in every level's own scene on its stage and in the plain one.
TEST(StageScenery, PropsKeepOffEveryRoad) {
    for (int number = 1; number <= 20; ++number) {
        const std::string scene = "Level" + std::to_string(number);
        if (!std::filesystem::exists(DataFolder::Get() / "scenes" / (scene + ".json"))) {
            continue;  // this level opens the plain scene
        }
        SCOPED_TRACE(scene);
        // Integer division gives five levels to a stage: 1 to 5 give 0, 6 to 10 give 1, and 20
        // gives 3.
        StagedLevel level(number, (number - 1) / 5, scene);
        ASSERT_NE(nullptr, level.scenery);
        EXPECT_EQ(0, CornersOnRoads(level));
    }
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(0, CornersOnRoads(StagedLevel(5 * stage + 3, stage)));
    }
}

}  // namespace
}  // namespace mr
