#include <benchmark/benchmark.h>
#include <sched.h>

#include "app/sim/Simulation.h"
#include "frame/boot/GameLayers.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// One core, and the ad manager's debug lines kept off the bench's output.
void PinToThisCore() {
    Log::SetMinimumLevel(Log::Level::Warning);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

// One level scene built and started (creation notices, first frame) in a world of its own:
// what a player waits for between two levels. Argument: the level's build index.
void BM_LevelLoad(benchmark::State& state) {
    PinToThisCore();
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        MemoryKeyValueStore store;
        auto world = std::make_unique<World>(GameWorldOptions(&store, 1));
        world->SetSceneList(SceneList::LoadDefault());
        state.ResumeTiming();
        world->LoadSceneNow(index);
        world->Frame(1.0f / 60.0f);
        state.PauseTiming();
        world->Quit();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoad)->Arg(1)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);

// The autoplayer (good policy) playing the first five levels of a new game through every
// screen, one core: levels a second, and game seconds played per second of work.
void BM_SimulateFiveLevels(benchmark::State& state) {
    PinToThisCore();
    constexpr int Levels = 5;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        MemoryKeyValueStore store;
        Simulation game(store, 1, Policy::Named("good"));
        for (const LevelRow& row : game.Play(Levels)) {
            gameSeconds += row.Time;
        }
    }
    state.counters["levels/s"] =
        benchmark::Counter(Levels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["run_s/s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateFiveLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
