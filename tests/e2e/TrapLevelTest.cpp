#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/TapRun.h"

namespace mr {
namespace {

// Level 2 played by a tap on the start control and nothing else: the runner keeps to the
// centre line through the barrel, the lava, the fence, the passive zone and the live electric
// gates (their button lies off the centre), then the cart and the door of the second road.
// Each of them costs health and the breakable ones give rage; the level's health budget lets
// the runner reach the end of the track.
TEST(TrapLevel, ATapToStartRunLosesHealthAndGainsRageAtTheTraps) {
    const test::TapRun run =
        test::PlayTapOnly(std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level2.json", 2400);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    ASSERT_FALSE(run.Samples().empty()) << run.Process.Out;
    EXPECT_FALSE(run.Died());
    // Health and rage at the start, after the traps of the first road (before the
    // transition) and at the end.
    const test::TraceEntry start = run.SampleAt(25.0f, "Road1");
    const test::TraceEntry firstRoad = run.SampleAt(135.0f, "Road1");
    const test::TraceEntry end = run.SampleAt(250.0f, "Road2");
    EXPECT_EQ(start.Number("health"), 20.0f);
    EXPECT_EQ(start.Number("rage"), 0.0f);
    // Barrel 2, lava ticks, fence 1, passive zone ticks, electric gates 1.
    EXPECT_LE(firstRoad.Number("health"), 13.0f) << run.Process.Out;
    EXPECT_GE(firstRoad.Number("rage"), 0.2f);
    EXPECT_LT(end.Number("health"), firstRoad.Number("health"));
    EXPECT_GT(end.Number("health"), 0.0f);
    EXPECT_GT(end.Number("rage"), firstRoad.Number("rage"));
}

}  // namespace
}  // namespace mr
