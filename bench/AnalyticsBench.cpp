#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventsFile.h"

namespace mr {
namespace {

// One level event sent to product analytics and written as its flushed JSON line, as the
// game does on every level start, win, loss and ad start. The file is /dev/null, so the
// figure is the game's own cost (building the line, one write and flush per event).
void BM_AnalyticsEventToFile(benchmark::State& state) {
    World world;
    AnalyticsSdks& sdks = world.Require<AnalyticsSdks>();
    EventsFile file("/dev/null");
    sdks.Recorder().SetOutput([&](const std::string& line) { file.WriteLine(line); });
    sdks.Recorder().SetKeepRecords(false);
    for (auto _ : state) {
        sdks.ProductAnalytics().LogEvent("level_complete", {{"level", 3}, {"time_spent", 48}});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsEventToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mr
