#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"

namespace mr {
namespace {

// `count` copies of the game's wall debris template (a root and three pieces, four
// components) made in one world and freed with it: spawning one per smashed block.
void BM_SpawnDebris(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto debris = Template::Load("DestroyedBlock");
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(world->Instantiate(*debris));
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnDebris)->Arg(1000)->Unit(benchmark::kMillisecond);

// `count` copies of one live debris object (copying an object of the scene, not a template).
void BM_CopyLiveDebris(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto debris = Template::Load("DestroyedBlock");
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        SceneObject* original = world->Instantiate(*debris);
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(world->Instantiate(*original));
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CopyLiveDebris)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
