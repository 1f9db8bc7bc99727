#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr {
namespace {

using TraceSample = test::TraceEntry;

// The `t` and `e` lines of a trace: samples, and events as "<name> <keys>" in order.
struct Trace {
    std::vector<TraceSample> Samples;
    std::vector<std::pair<int, std::string>> Events;
};

Trace ParseTrace(const std::string& out) {
    Trace trace;
    for (test::TraceEntry& entry : test::ReadTrace(out)) {
        if (entry.IsSample()) {
            trace.Samples.push_back(std::move(entry));
            continue;
        }
        std::string text = entry.Event;
        for (const auto& [key, value] : entry.Keys) {
            text += " " + key + "=" + value;
        }
        trace.Events.emplace_back(entry.Frame, text);
    }
    return trace;
}

TEST(DemoScene, RunnerGoesThroughTheTransitionOntoTheLastRoadAndStopsAtItsEnd) {
    test::TempDir dir;
    test::ProcessResult run = test::RunGameProcess(
        {"headless", "--scene", std::string(MR_SOURCE_DATA_DIR) + "/scenes/Demo.json", "--frames",
         "900", "--trace", "--store", (dir.Path() / "store.db").string()},
        true);
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    Trace trace = ParseTrace(run.Out);
    ASSERT_EQ(trace.Samples.size(), 90u) << run.Out;

    ASSERT_EQ(trace.Events.size(), 2u) << run.Out;
    EXPECT_EQ(trace.Events[0].second, "path_changed segment=Transition");
    EXPECT_EQ(trace.Events[1].second, "path_changed segment=LastRoad");

    // Road, transition, last road, in that order, each entered once; always moving forward
    // until it stops.
    std::vector<std::string> segments;
    for (const TraceSample& s : trace.Samples) {
        if (segments.empty() || segments.back() != s.Keys.at("segment")) {
            segments.push_back(s.Keys.at("segment"));
        }
    }
    EXPECT_EQ(segments, (std::vector<std::string>{"FirstRoad", "Transition", "LastRoad"}));
    for (size_t i = 1; i < trace.Samples.size(); ++i) {
        EXPECT_GE(trace.Samples[i].Number("z"), trace.Samples[i - 1].Number("z")) << i;
    }
    // The transition is entered at its trigger (z 26.5), near the end of the first road.
    const TraceSample* firstOnTransition = nullptr;
    for (const TraceSample& s : trace.Samples) {
        if (s.Keys.at("segment") == "Transition") {
            firstOnTransition = &s;
            break;
        }
    }
    ASSERT_NE(firstOnTransition, nullptr);
    EXPECT_LT(firstOnTransition->Number("z"), 30.0f);

    // Stopped at the end of the last road (z 86, x 10, at the last placement before it).
    const TraceSample& last = trace.Samples.back();
    const TraceSample& earlier = trace.Samples[trace.Samples.size() - 10];
    EXPECT_EQ(last.Keys.at("segment"), "LastRoad");
    EXPECT_NEAR(last.Number("x"), 10.0f, 0.01f);
    EXPECT_NEAR(last.Number("z"), 86.0f, 0.2f);
    EXPECT_EQ(last.Keys, earlier.Keys);
}

}  // namespace
}  // namespace mr
