#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

constexpr float Step = 1.0f / 60.0f;

// One physics step with a kinematic runner moving through a row of static trigger boxes;
// the box count should not matter, only what moves.
void BM_TriggerRowStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    world.GetTime().SetFixedDeltaTime(Step);
    for (int i = 0; i < count; ++i) {
        SceneObject* box = world.CreateObject("Box" + std::to_string(i));
        box->GetTransform().SetPosition(Vec3(0, 0, static_cast<float>(i + 1)));
        auto* volume = box->AddComponent<BoxCollider>();
        volume->SetSize(Vec3(0.6f));
        volume->SetIsTrigger(true);
    }
    SceneObject* runner = world.CreateObject("Runner");
    runner->AddComponent<SphereCollider>()->SetRadius(0.25f);
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    PhysicsWorld& physics = world.Require<PhysicsWorld>();
    float z = 0.0f;
    for (auto _ : state) {
        z = z > static_cast<float>(count) ? 0.0f : z + 0.3f;
        runner->GetTransform().SetPosition(Vec3(0, 0, z));
        physics.PhysicsStep(Step);
    }
}
BENCHMARK(BM_TriggerRowStep)->Arg(100)->Arg(2000)->Arg(20000);

// Building a scene of static trigger boxes in a row: objects, components, their notices and
// the first frame, which gives the volumes their places in the trigger tree. Should grow in
// proportion to the boxes.
void BM_TriggerSceneBuild(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->Require<PhysicsWorld>();
        for (int i = 0; i < count; ++i) {
            SceneObject* box = world->CreateObject("Box" + std::to_string(i));
            box->GetTransform().SetPosition(Vec3(0, 0, static_cast<float>(i + 1)));
            auto* volume = box->AddComponent<BoxCollider>();
            volume->SetSize(Vec3(0.6f));
            volume->SetIsTrigger(true);
        }
        world->Frame(0.0f);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TriggerSceneBuild)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Balls on a ground, `perRow` to a row 1.5 apart, each row `rowStep` from the last.
struct Balls {
    World world;
    std::vector<SceneObject*> balls;
    std::vector<Vec3> starts;

    Balls(int count, int perRow, float height, Vec3 rowStep) {
        auto* ground = world.CreateObject("Ground")->AddComponent<BoxCollider>();
        ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground->SetSize(Vec3(200, 1, 200));
        for (int i = 0; i < count; ++i) {
            SceneObject* ball = world.CreateObject("Ball" + std::to_string(i));
            starts.push_back(Vec3(static_cast<float>(i % perRow) * 1.5f - 15.0f, height, 0.0f) +
                             rowStep * static_cast<float>(i / perRow));
            ball->GetTransform().SetPosition(starts.back());
            ball->AddComponent<SphereCollider>();
            ball->AddComponent<Rigidbody>()->SetVelocity(Vec3(0.5f, 0, 1));
            balls.push_back(ball);
        }
    }
    // Back to the start, rolling again (before they roll off the ground).
    void Restart() {
        for (size_t i = 0; i < balls.size(); ++i) {
            balls[i]->GetTransform().SetPosition(starts[i]);
            balls[i]->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.5f, 0, 1));
        }
    }
};

// One physics step of balls rolling side by side on a ground, each touching only the ground:
// the same work per ball at any count, so the step should grow in proportion to the balls.
// Every 5 s of simulated time they start again, so they never leave the ground.
void BM_DynamicBallsStep(benchmark::State& state) {
    Balls scene(static_cast<int>(state.range(0)), 10, 0.5f, Vec3(0, 0, 1.5f));
    PhysicsWorld& physics = scene.world.Require<PhysicsWorld>();
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 300 == 0) {
            scene.Restart();
        }
        physics.PhysicsStep(Step);
    }
}
BENCHMARK(BM_DynamicBallsStep)->Arg(10)->Arg(100);

// One physics step of balls dropped in columns of five onto a ground, where they pile up and
// scatter: the simulation's own contact work grows with the pile, more than with the balls.
void BM_BallPileStep(benchmark::State& state) {
    Balls scene(static_cast<int>(state.range(0)), 20, 1.0f, Vec3(0, 1.2f, 0));
    PhysicsWorld& physics = scene.world.Require<PhysicsWorld>();
    for (auto _ : state) {
        physics.PhysicsStep(Step);
    }
}
BENCHMARK(BM_BallPileStep)->Arg(10)->Arg(100);

}  // namespace
}  // namespace mr
