#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/TapRun.h"

namespace mr {
namespace {

// Level 3 played by a tap on the start control and nothing else: on the centre line the
// runner meets a patroller and a pursuer on each road, each costing health, and tramples the
// middle of each group of stickmen, each healing it and counted for the boss fight. The fence
// and the brick wall fill the rage meter on the way.
TEST(EnemyLevel, ATapToStartRunMeetsTheEnemiesAndTramplesStickmen) {
    const test::TapRun run =
        test::PlayTapOnly(std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level3.json", 2400);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    const std::vector<test::TraceEntry> samples = run.Samples();
    std::vector<test::TraceEntry> trampled;
    for (const test::TraceEntry& entry : run.Trace) {
        if (entry.Event == "stickman") {
            trampled.push_back(entry);
        }
    }
    ASSERT_FALSE(samples.empty()) << run.Process.Out;
    EXPECT_FALSE(run.Died());
    auto health = [&](float z, const std::string& segment) {
        return run.SampleAt(z, segment).Number("health");
    };
    // Stickmen at 42, patroller at 60, pursuer at 85, stickmen at 98 on the first road.
    EXPECT_EQ(health(30.0f, "Road1"), 20.0f);
    EXPECT_GT(health(52.0f, "Road1"), health(30.0f, "Road1"));
    EXPECT_LT(health(75.0f, "Road1"), health(52.0f, "Road1"));
    EXPECT_LT(health(95.0f, "Road1"), health(75.0f, "Road1"));
    EXPECT_GT(health(106.0f, "Road1"), health(95.0f, "Road1"));
    // Stickmen at 178, pursuer at 192, patroller at 214, stickmen at 224 on the second.
    EXPECT_LT(health(200.0f, "Road2"), health(186.0f, "Road2"));
    EXPECT_LT(health(220.0f, "Road2"), health(210.0f, "Road2"));
    EXPECT_GT(health(232.0f, "Road2"), health(220.0f, "Road2"));
    EXPECT_GT(samples.back().Number("rage"), 0.0f);
    ASSERT_FALSE(trampled.empty());
    EXPECT_EQ(trampled.back().Number("total"), 24.0f);
    EXPECT_EQ(trampled.back().Number("dead"), static_cast<float>(trampled.size()));
    EXPECT_GE(trampled.size(), 8u);
    EXPECT_LT(trampled.size(), 24u);
}

}  // namespace
}  // namespace mr
