#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "platform/animation/AnimatorController.h"
#include "platform/input/InputScript.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

constexpr int Frames = 3600;  // one minute of play

void PinToThisCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

// What a fresh process has not read yet: data assets, templates and animators are read again
// in each repetition, as a real run reads them.
void ForgetLoadedData() {
    Resources::Clear();
    Template::ForgetLoaded();
    AnimatorController::ForgetLoaded();
}

void Counters(benchmark::State& state) {
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(Frames),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::filesystem::path SourceFolder() {
    return DataFolder::Get().parent_path();
}

// The first level played headless from a new game, the way the end-to-end test plays it: the
// boot scene, level 1's scene load, then the scripted run through gates, walls, coins, the
// rage smash and on to the end of the road. Each iteration is one whole run on a fresh store,
// pinned to the core it started on. Counters: frames a second and the process's peak memory.
void BM_FirstLevelScriptedRun(benchmark::State& state) {
    PinToThisCore();
    const std::filesystem::path script =
        SourceFolder() / "tests" / "e2e" / "data" / "FirstLevel.jsonl";
    for (auto _ : state) {
        state.PauseTiming();
        ForgetLoadedData();
        MemoryKeyValueStore store;
        std::ostringstream out;
        HeadlessRunner runner(store, 7, out);
        runner.SetInput(InputScript::Load(script));
        state.ResumeTiming();
        runner.Run(Frames);
        benchmark::DoNotOptimize(out.tellp());
    }
    Counters(state);
}
BENCHMARK(BM_FirstLevelScriptedRun)->Unit(benchmark::kMillisecond);

// A minute of each level (1 to 20) opened from its scene file, started by one tap and played on
// the centre line to the end of the track, from a fresh start (data read again).
void BM_LevelTapRun(benchmark::State& state) {
    PinToThisCore();
    const std::filesystem::path scene =
        DataFolder::Get() / "scenes" / ("Level" + std::to_string(state.range(0)) + ".json");
    for (auto _ : state) {
        state.PauseTiming();
        ForgetLoadedData();
        MemoryKeyValueStore store;
        std::ostringstream out;
        HeadlessRunner runner(store, 7, out);
        std::istringstream tap(R"({"frame": 20, "x": 540, "y": 900, "down": true}
{"frame": 22, "x": 540, "y": 900, "down": false}
)");
        runner.SetInput(InputScript::Parse(tap, "tap"));
        runner.SetSceneFile(scene.string());
        state.ResumeTiming();
        runner.Run(Frames);
        benchmark::DoNotOptimize(out.tellp());
    }
    Counters(state);
}
BENCHMARK(BM_LevelTapRun)->DenseRange(1, 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
