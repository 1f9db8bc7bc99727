#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <filesystem>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// The first level played headless from a new game, the way the end-to-end test plays it: the
// boot scene, level 1's scene load, then the scripted run through gates, walls, coins, the
// rage smash and on to the end of the road. Each iteration is one whole run on a fresh store,
// pinned to the core it started on. Counters: frames a second and the process's peak memory.
void BM_FirstLevelScriptedRun(benchmark::State& state) {
    constexpr int Frames = 3600;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    const std::filesystem::path script =
        DataFolder::Get().parent_path() / "tests" / "e2e" / "data" / "FirstLevel.jsonl";
    for (auto _ : state) {
        state.PauseTiming();
        MemoryKeyValueStore store;
        std::ostringstream out;
        HeadlessRunner runner(store, 7, out);
        runner.SetInput(InputScript::Load(script));
        state.ResumeTiming();
        runner.Run(Frames);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(Frames),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FirstLevelScriptedRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
