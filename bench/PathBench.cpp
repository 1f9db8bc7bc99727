/*
 * Times two uses of one winding track: nearest-point look-ups on a bare vertex path, and whole
 * world frames with a runner following a road. Each benchmark builds its track and inputs before
 * the timed loop and reports the vertex count beside the timing, since that count depends on how
 * the curve is sampled.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "movement/MovementSystem.h"
#include "platform/core/World.h"
#include "platform/paths/PathCreator.h"
#include "platform/paths/RoadMeshCreator.h"

namespace mr {
namespace {

// A winding track of 2,000 vertices: 100 anchors on a slow sine, sampled finely enough.
BezierPath WindingTrack() {
    std::vector<Vec3> anchors;
    for (int i = 0; i < 100; ++i) {
        float z = 10.0f * static_cast<float>(i);
        // A full wave takes about 126 units of z, or 12 to 13 anchors, so the 990 units hold
        // nearly eight bends.
        anchors.push_back({8.0f * std::sin(z * 0.05f), 0.0f, z});
    }
    return BezierPath::Through(anchors);
}

constexpr float AngleErrorFor2000Vertices = 0.33f;

void ClosestPointOn2000VertexPath(benchmark::State& state) {
    VertexPath path(WindingTrack(), Mat4(1.0f), AngleErrorFor2000Vertices, 0.0f);
    // The fixed seed gives each run the same queries, which keeps timings comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> along(0.0f, path.Length());
    std::uniform_real_distribution<float> aside(-3.0f, 3.0f);
    std::vector<Vec3> queries;
    for (int i = 0; i < 1024; ++i) {
        queries.push_back(path.GetPointAtDistance(along(random)) + Vec3(aside(random), 0.0f, 0.0f));
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.GetClosestDistanceAlongPath(queries[next]));
        // Index 1023 wraps to 0, so prepared queries are reused and no random drawing is timed.
        next = (next + 1) % queries.size();
    }
    state.counters["vertices"] = static_cast<double>(path.VertexCount());
}
BENCHMARK(ClosestPointOn2000VertexPath);

// One frame of a world holding a road and a runner on it: the movement system's step is all
// the frame does.
void MovementSystemFrameStep(benchmark::State& state) {
    World world;
    SceneObject* roadObject = world.CreateObject("Road");
    auto* path = roadObject->AddComponent<PathCreator>();
    path->SetBezier(WindingTrack());
    roadObject->AddComponent<RoadMeshCreator>()->SetRoadWidth(3.0f);
    auto* road = roadObject->AddComponent<RoadSegment>();
    road->SetAutoMoveForward(true);
    SceneObject* runnerObject = world.CreateObject("Runner");
    auto* runner = runnerObject->AddComponent<MovementSystem>();
    runner->Options() = MovementOptions(8.0f, 10.0f, 0.5f);
    runner->Init(*road);
    runner->SetOffset(1.0f);
    world.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        world.Frame(1.0f / 60.0f);
        // At the path's end the runner is moved back and bound to the road again, untimed, so long
        // runs keep measuring movement along the track.
        if (runner->DistanceTravelled() >= path->Path().Length()) {
            state.PauseTiming();
            runnerObject->GetTransform().SetPosition(path->Path().GetPointAtDistance(0.0f));
            runner->Init(*road);
            state.ResumeTiming();
        }
    }
    state.counters["vertices"] = static_cast<double>(path->Path().VertexCount());
}
BENCHMARK(MovementSystemFrameStep);

}  // namespace
}  // namespace mr
